// Turning the brush by any angle. Angles are radians, anticlockwise on the screen.
#pragma once

#include "common/geometry.hpp"

#include <array>

// The direction of an offset from the centre, from 0 up to a full turn; 0 for no offset.
float Angle_de(Point arm);

// Where the rotation tool has put it, in the picture.
Point Centre_de_rotation();

// The centre of the unturned brush when the middle of its right edge is at this point.
Point Centre_de_brosse_tenue_en(Point grip);

// Where the corners go when the brush is turned around this point: top left, bottom left, bottom
// right, top right.
using Quadrilatere = std::array<Point, 4>;
Quadrilatere Coins_de_brosse_tournee(Point centre, float angle);

// The brush grows to the box of those corners, and is transparent outside them.
void Tourner_brosse(float angle);

// Shows the result around the centre of rotation, on the screen alone, and flushes.
void Tourner_brosse_preview(float angle);
