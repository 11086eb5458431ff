// The paintbrush in the picture and on the screen. Positions are the handle's, in the picture, and
// may lie anywhere: all of this clips to the drawing limits.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

// Stamps it through the pixel pipeline, and flushes. The colour brush keeps its own colours unless
// the right button began the stroke.
void Afficher_pinceau(Point position, u8 colour);

// The same without the flush: a figure stamps many times and then flushes its Zone_peinte.
void Poser_pinceau(int x, int y, u8 colour);

// What stamps at any of these positions can reach.
Rectangle Zone_peinte(Rectangle positions);

// Shows it on the screen alone, and returns the picture rectangle that this covers.
Rectangle Afficher_apercu_du_pinceau(Point position);

// Takes a preview off by drawing the picture there.
void Effacer_pinceau(Rectangle covered);
