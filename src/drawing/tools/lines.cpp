/*
 * Draws single lines, chained segments and rays from a fixed centre, each sized with a rubber band
 * while the point stands in for the paintbrush. What settles a line first erases the band and
 * gives the paintbrush back, then draws. Chains and rays next return to the point and push the
 * state for another line, until the other button ends them. Poursuivre_la_chaine makes that test
 * for the polygon tool as well.
 */
#include "drawing/tools/lines.hpp"

#include "core/state/drawing_modes.hpp"
#include "core/ui/input.hpp"
#include "drawing/figures.hpp"
#include "drawing/pages.hpp"
#include "drawing/paintbrush.hpp"
#include "drawing/tools/measures.hpp"
#include "drawing/tools/stroke.hpp"

namespace {

// A flag on the chain's button: its first point has not been stamped yet.
constexpr int PREMIER_SEGMENT = 0x80;

void Ancrer_l_elastique(u8 colour)
{
    Passer_au_point();
    Marquer_la_position(colour);
}

void Tracer_ligne_entiere(Point start, Point end, u8 colour)
{
    // The start is stamped apart. Chained segments after the first do without this, as the segment
    // before ended on that point.
    Afficher_pinceau(start, colour);
    Tracer_ligne_Definitif(start, end, colour);
}

} // namespace

void Lacher_l_elastique(Point start, Point last)
{
    const Curseur_masque hidden;
    Effacer_elastique(start, last);
    Reprendre_le_pinceau();
    Terminer_mesure();
    Attendre_fin_de_click();
}

void Ligne_12_0()
{
    Ancrer_l_elastique(Commencer_figure(MESURE_DECALAGES));
}

void Ligne_12_5()
{
    Suivre_le_pinceau([](Point start, Point last) {
        if (Shift_enfonce()) {
            // The paintbrush itself is moved, so that what reads its position afterwards gets the
            // snapped point.
            const Point snapped = Rectifier_coordonnees_a_45_degres(start, Position_pinceau());
            Pinceau_X = snapped.X;
            Pinceau_Y = snapped.Y;
        }
        Tendre_l_elastique(start, last, Couleur_du_clic(Mouse_K));
    });
}

void Ligne_0_5()
{
    const Point last = Depiler_point();
    const Point start = Depiler_point();
    const u8 colour = Operation_POP();
    // The band reaches to the last position as it was noted, so it is erased there before Shift is
    // looked at.
    Effacer_elastique(start, last);
    Reprendre_le_pinceau();
    Tracer_ligne_entiere(
        start, Shift_enfonce() ? Rectifier_coordonnees_a_45_degres(start, last) : last, colour);
    Terminer_mesure();
}

void K_Ligne_12_0()
{
    Empiler(Mouse_K | PREMIER_SEGMENT);
    Ligne_12_0();
}

void K_Ligne_12_6()
{
    Suivre_le_pinceau(
        [](Point start, Point last) { Tendre_l_elastique(start, last, Couleur_au_sommet()); });
}

void K_Ligne_0_6()
{
    const Point last = Depiler_point();
    const Point start = Depiler_point();
    const u8 colour = Operation_POP();
    const int marker = Operation_POP();

    Effacer_elastique(start, last);
    Reprendre_le_pinceau();
    if ((marker & PREMIER_SEGMENT) != 0)
        Afficher_pinceau(start, colour);
    Tracer_ligne_Definitif(start, Position_pinceau(), colour);
    Passer_au_point();

    Commencer_mesure(MESURE_DECALAGES);
    // Without the flag, the next release does not stamp its start again.
    const int button = marker & ~PREMIER_SEGMENT;
    // With the button twice the chain has seven words during the wait, against six during a drag.
    Empiler(button, button, colour, Position_pinceau(), Position_pinceau());
}

std::optional<Bout_de_chaine> Poursuivre_la_chaine()
{
    const Point last = Depiler_point();
    const Point start = Depiler_point();
    const u8 colour = Operation_POP();
    // Takes off the second copy of the button, which brings the chain back to its six words if it
    // goes on.
    Operation_POP();
    const int button = Operation_POP();
    // For the other button nothing is pushed back; the caller gets the two points it needs to
    // erase the band.
    if (button != Mouse_K)
        return Bout_de_chaine{colour, start, last};
    Empiler(button, colour, start, last);
    return std::nullopt;
}

void K_Ligne_12_7()
{
    if (const auto end = Poursuivre_la_chaine())
        Lacher_l_elastique(end->Debut, end->Dernier);
}

void Lignes_centrees_12_0()
{
    Commencer_trace();
    Backup();
    Commencer_mesure(MESURE_DECALAGES);
    Empiler(Mouse_K, Position_pinceau());
}

void Lignes_centrees_12_3()
{
    Noter_la_position();
}

void Lignes_centrees_0_3()
{
    Depiler_point();
    const int button = Operation_POP();
    Ancrer_l_elastique(Couleur_du_clic(button));
    // The centre, the end of the last ray and the last position begin equal, so a press without a
    // move draws no ray.
    Empiler(button, Position_pinceau(), Position_pinceau(), Position_pinceau());
}

void Lignes_centrees_0_7()
{
    const Point last = Depiler_point();
    const Point drawn = Depiler_point();
    const Point centre = Depiler_point();
    const int button = Operation_POP();
    if (last != Position_pinceau()) {
        const Curseur_masque hidden;
        Tendre_l_elastique(centre, last, Couleur_du_clic(button));
    }
    Empiler(button, centre, drawn, Position_pinceau());
}

void Lignes_centrees_12_7()
{
    const Point last = Depiler_point();
    const Point drawn = Depiler_point();
    const Point centre = Depiler_point();
    const int button = Operation_POP();
    if (button != Mouse_K) {
        Lacher_l_elastique(centre, last);
        return;
    }
    // A button held still draws its ray once: afterwards both points equal the paintbrush's
    // position and the test fails.
    if (drawn != Position_pinceau() || last != Position_pinceau()) {
        const Curseur_masque hidden;
        Effacer_elastique(centre, last);
        Reprendre_le_pinceau();
        // Set again for each ray, since a new one starts back at the centre and not where the last
        // one ended.
        Smear_Debut = true;
        Tracer_ligne_entiere(centre, Position_pinceau(), Couleur_du_clic(button));
        Passer_au_point();
        // Puts a band back over the ray, because the next move erases one from the centre to the
        // last position.
        Tracer_ligne_Preview(centre, Position_pinceau(), Couleur_du_clic(button));
    }
    Empiler(button, centre, Position_pinceau(), Position_pinceau());
}
