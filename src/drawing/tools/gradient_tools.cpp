/*
 * Sizes a circle, an ellipse or a rectangle as the plain tools do, then takes a second gesture
 * that directs the gradient. For the round figures it is a click that places the light, for the
 * rectangle a drag that gives a vector. The stack grows from stage to stage, and fixed places
 * counted from its bottom reach the earlier points. Terminer_le_degrade closes the work by
 * restoring the paintbrush's preview, setting the cursor and clearing the stack.
 */
#include "drawing/tools/gradient_tools.hpp"

#include "core/state/cursor.hpp"
#include "core/ui/input.hpp"
#include "core/ui/status_line.hpp"
#include "drawing/cursor.hpp"
#include "drawing/gradients.hpp"
#include "drawing/pages.hpp"
#include "drawing/tools/circles.hpp"
#include "drawing/tools/curves.hpp"
#include "drawing/tools/lines.hpp"
#include "drawing/tools/measures.hpp"
#include "drawing/tools/stroke.hpp"

#include <utility>

namespace {

// Places on the stack of a circle or an ellipse, and on that of a rectangle.
enum : int { RANG_BOUTON = 0, RANG_CENTRE = 2 };
// Counted in words, two to a point: the colour is at 0, the first corner at 1, the second at 3,
// the vector's start at 5 and its end at 7.
enum : int { RANG_PREMIER_COIN = 1, RANG_FIN_DU_VECTEUR = 7 };

// Cacher_pinceau as Retirer_l_apercu found it. A second call before the restore would replace it
// with true.
bool Cacher_pinceau_avant_operation = false;

// Between two presses the paintbrush's preview would rub out the marks that it passes over.
void Retirer_l_apercu()
{
    Cacher_pinceau_avant_operation = std::exchange(Cacher_pinceau, true);
}

void Terminer_le_degrade(Forme_de_curseur cursor)
{
    Cacher_pinceau = Cacher_pinceau_avant_operation;
    Forme_curseur = cursor;
    Vider_la_pile();
    Terminer_mesure();
}

void Marquer_le_centre(void (*plain_press)())
{
    // Pushed first, so that it lies under the plain tool's five words and that tool's handlers
    // work unchanged.
    Empiler(Mouse_K);
    Retirer_l_apercu();
    plain_press();
    Marquer_la_position(Couleur_du_clic(Mouse_K));
}

void Attendre_la_lumiere_ou_remplir(void (*plain_release)())
{
    if (Mot_de_pile(RANG_BOUTON) != CLIC_GAUCHE) {
        plain_release();
        Terminer_le_degrade(FORME_CURSEUR_CIBLE);
        return;
    }
    const Point centre = Point_de_pile(RANG_CENTRE);
    // The position below stays as the point that gave the size; this copy follows the paintbrush.
    Empiler(Position_pinceau());
    Forme_curseur = FORME_CURSEUR_RETICULE;
    Courbe_Tracer_croix(centre);
    Commencer_mesure(MESURE_DECALAGES);
    Aff_coords_rel_ou_abs(centre);
}

template <typename Figure>
void Placer_la_lumiere(Figure (*release)(), void (*trace)(const Figure&, Point))
{
    // With the last position gone, the point that gave the size is on top, where release expects
    // it.
    Depiler_point();
    Courbe_Tracer_croix(Point_de_pile(RANG_CENTRE));
    const Figure figure = release();
    // Only the button that sized the figure draws it. The other one cancels, as release has
    // already taken the outline off.
    if (Mouse_K == Mot_de_pile(RANG_BOUTON))
        trace(figure, Position_pinceau());
    Attendre_fin_de_click();
    Terminer_le_degrade(FORME_CURSEUR_CIBLE);
}

} // namespace

void Cercle_degrade_12_0()
{
    Marquer_le_centre(Cercle_12_0);
}

void Cercle_degrade_0_6()
{
    Attendre_la_lumiere_ou_remplir(Cercle_plein_0_5);
}

void Cercle_degrade_12_8()
{
    Placer_la_lumiere(Lacher_le_cercle, Tracer_cercle_degrade);
}

void Ellipse_degradee_12_0()
{
    Marquer_le_centre(Ellipse_12_0);
}

void Ellipse_degradee_0_6()
{
    Attendre_la_lumiere_ou_remplir(Ellipse_pleine_0_5);
}

void Ellipse_degradee_12_8()
{
    Placer_la_lumiere(Lacher_l_ellipse, Tracer_ellipse_degradee);
}

void Cercle_ou_ellipse_degrade_0_8()
{
    if (Noter_la_position() != Position_pinceau())
        Aff_coords_rel_ou_abs(Point_de_pile(RANG_CENTRE));
}

void Rectangle_Degrade_0_5()
{
    Retirer_l_apercu();
    Forme_curseur = FORME_CURSEUR_CIBLE;
    Terminer_mesure();
    // The position below this one stays as the second corner.
    Empiler(Position_pinceau());
}

void Rectangle_Degrade_0_7()
{
    Noter_la_position();
    Print_coordonnees();
}

// The last position becomes the vector's start.
void Rectangle_Degrade_12_7()
{
    Commencer_mesure(MESURE_DECALAGES);
    Empiler(Position_pinceau());
}

void Rectangle_Degrade_12_9()
{
    if (Point_de_pile(RANG_FIN_DU_VECTEUR) == Position_pinceau())
        return;
    // The corner's mark is inverted pixels: the rubber band must never be drawn on top of it.
    const Curseur_masque hidden;
    Inverser_reticule(Point_de_pile(RANG_PREMIER_COIN));
    // It works on the top two points, here the vector's start and end, and so brings the line
    // tool's Shift snapping with it.
    Ligne_12_5();
    Inverser_reticule(Point_de_pile(RANG_PREMIER_COIN));
}

void Rectangle_Degrade_0_9()
{
    const Point end = Depiler_point();
    const Point start = Depiler_point();
    const Point second_corner = Depiler_point();
    const Point first_corner = Depiler_point();
    // As in Rectangle_Degrade_12_9, the mark comes off before the rubber band is touched.
    Inverser_reticule(first_corner);
    Effacer_elastique(start, end);
    Backup();
    Tracer_rectangle_degrade(Rectangle_entre(first_corner, second_corner), start, end);
    Terminer_le_degrade(FORME_CURSEUR_RETICULE);
}
