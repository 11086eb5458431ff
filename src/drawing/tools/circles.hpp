// Circles and ellipses, empty and filled, and their sizing, which the gradient tools share.
// Stack: colour, centre, last position. Nothing here touches the words below those five.
#pragma once

#include "drawing/figure_outlines.hpp"

// The press makes the undo step and swaps the paintbrush for the point.
void Cercle_12_0();
void Cercle_12_5();
void Cercle_vide_0_5();
void Cercle_plein_0_5();

void Ellipse_12_0();
void Ellipse_12_5();
void Ellipse_vide_0_5();
void Ellipse_pleine_0_5();

// Pop the centre and the last position, take the rubber band off and give the paintbrush back.
// They return the figure that was sized, and leave its colour on the stack.
Cercle Lacher_le_cercle();
Ellipse Lacher_l_ellipse();
