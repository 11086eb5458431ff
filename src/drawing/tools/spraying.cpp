/*
 * Sprays at the press and on each pass while a button stays down, even when the mouse is still.
 */
#include "drawing/tools/spraying.hpp"

#include "core/ui/status_line.hpp"
#include "drawing/pages.hpp"
#include "drawing/spray.hpp"
#include "drawing/tools/stroke.hpp"

void Spray_12_0()
{
    Commencer_trace();
    Backup();
    Aerographe(Mouse_K);
    Empiler(Position_pinceau(), Mouse_K);
}

void Spray_12_3()
{
    const int button = Operation_POP();
    // The button had to come off first, because Noter_la_position replaces the point on top.
    if (Noter_la_position() != Position_pinceau()) {
        const Curseur_masque hidden;
        Print_coordonnees();
    }
    Aerographe(button);
    Empiler(button);
}

void Spray_0_3()
{
    Vider_la_pile();
}
