/*
 * Sizes a box from the corner where the button went down, and on release draws it empty or filled
 * according to the function passed to the common ending.
 */
#include "drawing/tools/rectangles.hpp"

#include "drawing/cursor.hpp"
#include "drawing/figures.hpp"
#include "drawing/pages.hpp"
#include "drawing/tools/measures.hpp"
#include "drawing/tools/stroke.hpp"

namespace {

void Terminer_le_rectangle(void (*trace)(Rectangle, u8))
{
    const Rectangle area = Lacher_le_rectangle();
    Backup();
    // The colour lies under the four words of the box, so those must come off first; popping it
    // empties the stack and ends the stroke.
    trace(area, Operation_POP());
    Terminer_mesure();
}

} // namespace

void Ancrer_le_rectangle()
{
    Commencer_mesure(MESURE_DIMENSIONS);
    Inverser_reticule(Position_pinceau());
    Empiler(Position_pinceau(), Position_pinceau());
}

Rectangle Lacher_le_rectangle()
{
    // The last drag position is dropped, since the paintbrush itself gives the opposite corner.
    Depiler_point();
    const Point corner = Depiler_point();
    Inverser_reticule(corner);
    return Rectangle_entre(corner, Position_pinceau());
}

void Rectangle_12_0()
{
    Empiler(Commencer_trace());
    Ancrer_le_rectangle();
}

// Not through Suivre_le_pinceau: only the status line changes, so the cross-hair can stay.
void Rectangle_12_5()
{
    const Point last = Depiler_point();
    const Point corner = Depiler_point();
    if (last != Position_pinceau())
        Afficher_dimensions(corner);
    Empiler(corner, Position_pinceau());
}

void Rectangle_vide_0_5()
{
    Terminer_le_rectangle(Tracer_rectangle_vide);
}

void Rectangle_plein_0_5()
{
    Terminer_le_rectangle(Tracer_rectangle_plein);
}
