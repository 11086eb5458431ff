/*
 * Stamps the paintbrush along the hand: joined by lines, at separate points, or once for a press.
 * The first two compare the position noted on the stack with the current one and draw nothing
 * while they are equal. A release empties the stack for the next press.
 */
#include "drawing/tools/freehand.hpp"

#include "core/ui/input.hpp"
#include "core/ui/status_line.hpp"
#include "drawing/figures.hpp"
#include "drawing/paintbrush.hpp"
#include "drawing/tools/stroke.hpp"

namespace {

// The pause is what leaves gaps between the stamps of a quick hand.
void Marquer_un_temps()
{
    Print_coordonnees();
    Marquer_une_pause(1);
}

} // namespace

void Freehand_Mode1_12_0()
{
    Poser_le_premier_point();
    Empiler(Position_pinceau());
}

void Freehand_Mode1_12_2()
{
    if (const Point last = Noter_la_position(); last != Position_pinceau()) {
        const Curseur_masque hidden;
        Print_coordonnees();
        // Joins the two passes, so a jump from 10 to 40 leaves no gap.
        Tracer_ligne_Definitif(last, Position_pinceau(), Couleur_du_clic(Mouse_K));
    }
}

void Freehand_Mode2_12_0()
{
    Freehand_Mode1_12_0();
    Marquer_un_temps();
}

void Freehand_Mode2_12_2()
{
    if (Noter_la_position() != Position_pinceau()) {
        Effacer_curseur();
        Afficher_pinceau(Position_pinceau(), Couleur_du_clic(Mouse_K));
        Afficher_curseur();
        Marquer_un_temps();
    }
}

void Freehand_Mode12_0_2()
{
    Vider_la_pile();
}

void Freehand_Mode3_12_0()
{
    Poser_le_premier_point();
    Empiler(0);
}

void Freehand_Mode3_0_1()
{
    Vider_la_pile();
}
