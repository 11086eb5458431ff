// The empty and the filled rectangle, and the sizing of a box that other tools share.
#pragma once

#include "common/geometry.hpp"

// Leaves a cross-hair at the paintbrush, starts the width and height in the status line, and pushes
// the first corner and the last position. Inverser_reticule(corner) takes the mark off.
void Ancrer_le_rectangle();

// Pops those four words, takes the mark off, and returns the box from it to the paintbrush.
Rectangle Lacher_le_rectangle();

// Stack: colour, first corner, last position. The drag touches only the last four words.
void Rectangle_12_0();
void Rectangle_12_5();
void Rectangle_vide_0_5();
void Rectangle_plein_0_5();
