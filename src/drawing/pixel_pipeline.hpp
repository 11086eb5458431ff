// The road of every pixel that a tool puts into the picture.
#pragma once

#include "common/types.hpp"

// Drops a point outside the picture, or one that the sieve, the stencil or the mask protects. Any
// other takes the colour that the effect gives, in the picture and on the screen. Not flushed.
// A Backup must have come first.
void Afficher_pixel(int x, int y, u8 colour);

// The same as Afficher_pixel for each of `width` pixels from (x, y) rightwards, in that order.
// While no drawing mode can change a pixel, the row is written at once.
void Afficher_plage(int x, int y, int width, u8 colour);
