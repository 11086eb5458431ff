// Drawing in the toolbar's own units, counted from its top-left corner. Nothing here flushes.
#pragma once

#include "core/screen/drivers.hpp"

// The screen rectangle of these units.
Rectangle Menu_vers_ecran(Rectangle units);

// The unit under the mouse; Y is negative above the toolbar.
Point Souris_dans_menu();

void Pixel_dans_barre_d_outil(int x, int y, u8 colour);
inline void Pixel_dans_barre_d_outil_cachee(int /*x*/, int /*y*/, u8 /*colour*/) {}

// One of those two, as the toolbar is shown or hidden.
inline Ecriture_de_pixel Pixel_dans_menu = Pixel_dans_barre_d_outil;

// Draws a unit on the screen and into BLOCK_MENU, so that it outlasts a redraw of the toolbar.
void Pixel_durable_dans_menu(int x, int y, u8 colour);
