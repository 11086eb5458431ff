// The two curve tools.
#pragma once

#include "common/geometry.hpp"

// Marks a point of the picture with a small inverted cross, on the screen alone. A second call
// takes it off. The cursor must be hidden.
void Courbe_Tracer_croix(Point position);

// Both begin with a line between the ends. Stack: colour, start, last position.
void Courbe_34_points_12_0();
void Courbe_34_points_12_5();

// The left button drags the nearer control point, the right one draws. Stack: colour, curve.
void Courbe_4_points_0_5();
void Courbe_4_points_1_9();
void Courbe_4_points_2_9();

// The curve bends through the paintbrush until a click. Stack: colour, curve, last position.
void Courbe_3_points_0_5();
void Courbe_3_points_0_11();
void Courbe_3_points_12_11();
