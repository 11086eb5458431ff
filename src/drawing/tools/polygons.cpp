/*
 * Draws outlines side by side, keeping the first point at the bottom of the stack until the
 * closing side needs it. The polygon builds on the connected-line handlers; the freehand form
 * unpacks and rebuilds its own stack while a button is held.
 */
#include "drawing/tools/polygons.hpp"

#include "core/ui/input.hpp"
#include "core/ui/status_line.hpp"
#include "drawing/figures.hpp"
#include "drawing/tools/lines.hpp"
#include "drawing/tools/stroke.hpp"

void Polygone_12_0()
{
    Empiler(Position_pinceau());
    K_Ligne_12_0();
}

void Polygone_12_9()
{
    if (const auto end = Poursuivre_la_chaine()) {
        Lacher_l_elastique(end->Debut, end->Dernier);
        // With the chain's words gone, the first point is on top; popping it also empties the
        // stack, which ends the figure.
        Tracer_ligne_Definitif(end->Debut, Depiler_point(), end->Couleur);
    }
}

void Polyform_12_0()
{
    const u8 colour = Poser_le_premier_point();
    const Point first = Position_pinceau();
    Marquer_la_position(colour);
    Empiler(first, colour, first, first, Mouse_K);
}

void Polyform_12_8()
{
    const int button = Operation_POP();
    const Point last = Depiler_point();
    const Point start = Depiler_point();
    const u8 colour = Operation_POP();
    const Point first = Depiler_point();
    const auto fix_side = [&](Point end) {
        Print_coordonnees();
        Effacer_elastique(start, last);
        Tracer_ligne_Definitif(start, end, colour);
    };

    if (button != Mouse_K) {
        const Curseur_masque hidden;
        // If the button were still down on the next pass, the empty stack would make it start a
        // new figure.
        Attendre_fin_de_click();
        fix_side(first);
        return;
    }
    const Point here = Position_pinceau();
    if (here != start) {
        const Curseur_masque hidden;
        fix_side(here);
        Marquer_la_position(colour);
    }
    // Start and last position coincide, so the next side begins where this one ended.
    Empiler(first, colour, here, here, button);
}

void Polyform_0_8()
{
    Suivre_le_contour(
        [](Point start, Point last) { Deplacer_l_elastique(start, last, Couleur_au_sommet()); });
}
