/*
 * Stretches and rotates the brush through a preview that is recomputed as the paintbrush moves. A
 * press starts the stack or cancels, the passes with the button down or up pop their state and
 * push it back updated, and the right button applies the result. The shape's points lie at the
 * bottom of the stack with the last position and the phase on top, so a pass takes those two off
 * first. Both tools leave through the same ending, which hands over to a drawing tool.
 */
#include "drawing/tools/brush_shaping.hpp"

#include "common/numbers.hpp"
#include "core/screen/errors.hpp"
#include "core/state/brush.hpp"
#include "core/state/picture.hpp"
#include "core/ui/input.hpp"
#include "core/ui/toolbar.hpp"
#include "core/view/screen_update.hpp"
#include "drawing/brush_rotation.hpp"
#include "drawing/brush_stretch.hpp"
#include "drawing/cursor.hpp"
#include "drawing/tools/grabs.hpp"
#include "drawing/tools/measures.hpp"
#include "drawing/tools/stroke.hpp"

#include <numbers>
#include <optional>

namespace {

// What the last pass was. A change of phase counts as a move.
enum : int { PHASE_DEBUT = 1, PHASE_ENFONCE, PHASE_RELACHE };

// Returns false when the press has cancelled the tool.
bool Commencer_ou_annuler()
{
    Initialiser_debut_operation();
    if (Mouse_K == CLIC_GAUCHE)
        return true;
    // The button must come up before the interrupted tool resumes, or that tool could take this
    // press for its own.
    Attendre_fin_de_click();
    Reprendre_l_operation_interrompue();
    return false;
}

// Takes the last position and the phase off the stack.
bool A_bouge_depuis(int phase)
{
    const bool same_phase = Operation_POP() == phase;
    // The point is popped on the left of the test so that it comes off even when the phase has
    // changed. With the operands swapped, the short-circuit would leave it on the stack.
    return Depiler_point() != Position_pinceau() || !same_phase;
}

void Terminer_la_deformation()
{
    Afficher_ecran();
    Peindre_avec_la_brosse();
    Terminer_mesure();
}

// From the paintbrush to the far corner of the stretch.
Point Retrait_sur_la_grille(Point fixed)
{
    if (!Prise_ajustee_a_la_grille())
        return {};
    // One pixel back towards the fixed corner on each axis. With that corner at 0 and the
    // paintbrush at 32 it is -1, so the far corner is 31 and the stretch covers 32 pixels. An axis
    // where the two are level gets 0.
    return {std::clamp(fixed.X - Pinceau_X, -1, 1), std::clamp(fixed.Y - Pinceau_Y, -1, 1)};
}

void Montrer_l_etirement(Point fixed, Point far)
{
    const Curseur_masque hidden;
    Afficher_ecran();
    Etirer_brosse_preview(fixed, far);
    // Inverted last, over the redrawn screen and the preview, so no earlier reticule is left
    // beneath it.
    Inverser_reticule(fixed);
}

std::optional<Point> Taille_demandee(u16 key)
{
    const Point size = {Brosse_Largeur, Brosse_Hauteur};
    // A side of 5 gives 2. A side of 1 would give 0 and is raised to 1.
    const Point half = {Max(size.X / 2, 1), Max(size.Y / 2, 1)};
    switch (key) {
    case SDLK_d: return size + size;
    case SDLK_h: return half;
    case SDLK_x: return Point{2 * size.X, size.Y};
    case SDLK_y: return Point{size.X, 2 * size.Y};
    case TOUCHE_SHIFT | SDLK_x: return Point{half.X, size.Y};
    case TOUCHE_SHIFT | SDLK_y: return Point{size.X, half.Y};
    case SDLK_n: return size;
    default: return std::nullopt;
    }
}

// Returns the far corner, which stays when the new one would not fit in a word of the stack.
Point Etirer_a_la_taille(Point fixed, Point far, Point size)
{
    // Both corners belong to the stretch, hence the 1: from 10, a size of 32 ends at 41.
    const Point wanted = fixed + size - Point{1, 1};
    if (Max(wanted.X, wanted.Y) > COTE_MAX_IMAGE) {
        Erreur_fonction(ERREUR_NON_FATALE);
        return far;
    }
    Montrer_l_etirement(fixed, wanted);
    return wanted;
}

float Angle_vers(Point point)
{
    return Angle_de(point - Centre_de_rotation());
}

double Degres_vers_le_pinceau()
{
    return Angle_vers(Position_pinceau()) * 180.0 / std::numbers::pi;
}

// Replaces the point at the top of the stack.
void Tourner_vers(Point point)
{
    const Curseur_masque hidden;
    Afficher_ecran();
    Tourner_brosse_preview(Angle_vers(point));
    // The point that gives the angle must be on top here, so the callers first pop the last
    // position and the phase.
    Depiler_point();
    Empiler(point);
}

// No offset for any other key.
Point Direction_demandee(u16 key)
{
    // For 1 the index is 0 and the result {-1, 1}, down and to the left since Y grows downwards; 9
    // gives {1, -1}. The 5 gives {0, 0}, which the caller treats like no key at all.
    for (const int one : {SDLK_1, SDLK_KP1})
        if (const int index = key - one; index >= 0 && index < 9)
            return {index % 3 - 1, 1 - index / 3};
    return {};
}

} // namespace

void Commencer_a_deformer(Numero_d_operation tool)
{
    Relacher_les_interruptions();
    Demarrer_pile_operation(tool);
}

void Etirer_brosse_12_0()
{
    if (!Commencer_ou_annuler())
        return;
    Inverser_reticule(Position_pinceau());
    Commencer_mesure(MESURE_DIMENSIONS);
    // PHASE_DEBUT matches neither of the later phases, so the next pass counts as a move even if
    // the paintbrush has stayed still.
    Empiler(Position_pinceau(), Position_pinceau(), Position_pinceau(), PHASE_DEBUT);
}

void Etirer_brosse_1_7()
{
    if (A_bouge_depuis(PHASE_ENFONCE)) {
        const Point fixed = Depiler_point();
        const Point inset = Retrait_sur_la_grille(fixed);
        const Point far = Position_pinceau() + inset;
        // The origin shifts by the same pixel as the far corner, which keeps the measure equal to
        // the stretch: 1 to 32 stands for 0 to 31.
        Afficher_dimensions(fixed - inset);
        Montrer_l_etirement(fixed, far);
        Depiler_point();
        Empiler(far, fixed);
    }
    Empiler(Position_pinceau(), PHASE_ENFONCE);
}

void Etirer_brosse_0_7()
{
    const bool moved = A_bouge_depuis(PHASE_RELACHE);
    const Point fixed = Depiler_point();
    Point far = Depiler_point();
    if (moved)
        Afficher_dimensions(fixed);
    // A key sets the far corner even when the paintbrush is still; the next drag takes it from the
    // paintbrush again.
    if (const auto size = Taille_demandee(Touche_du_trace()))
        far = Etirer_a_la_taille(fixed, far, *size);
    Empiler(far, fixed, Position_pinceau(), PHASE_RELACHE);
}

void Etirer_brosse_2_7()
{
    Operation_POP();
    Depiler_point();
    const Point fixed = Depiler_point();
    Etirer_brosse(fixed, Depiler_point());
    Terminer_la_deformation();
}

void Tourner_brosse_12_0()
{
    if (!Commencer_ou_annuler())
        return;
    const Point centre = Centre_de_brosse_tenue_en(Position_pinceau());
    // Set before the first pass, because Angle_vers measures from this centre.
    Brosse_Centre_rotation_X = centre.X;
    Brosse_Centre_rotation_Y = centre.Y;
    Brosse_Centre_rotation_defini = true;
    Commencer_mesure(MESURE_ANGLE);
    Empiler(Position_pinceau(), Position_pinceau(), PHASE_DEBUT);
}

void Tourner_brosse_1_5()
{
    if (A_bouge_depuis(PHASE_ENFONCE)) {
        Afficher_angle(static_cast<int>(Degres_vers_le_pinceau()));
        Tourner_vers(Position_pinceau());
    }
    Empiler(Position_pinceau(), PHASE_ENFONCE);
}

void Tourner_brosse_0_5()
{
    if (A_bouge_depuis(PHASE_RELACHE))
        Afficher_angle(Round(static_cast<float>(Degres_vers_le_pinceau())));
    // One pixel away from the centre is enough, as only the direction counts.
    if (const Point direction = Direction_demandee(Touche_du_trace()); direction != Point{})
        Tourner_vers(Centre_de_rotation() + direction);
    Empiler(Position_pinceau(), PHASE_RELACHE);
}

void Tourner_brosse_2_5()
{
    Operation_POP();
    Depiler_point();
    Tourner_brosse(Angle_vers(Depiler_point()));
    Terminer_la_deformation();
}
