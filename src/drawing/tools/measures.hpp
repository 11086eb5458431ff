// What the status line shows while a figure is being sized. With absolute coordinates in the
// settings, all of these leave it showing the paintbrush's position.
#pragma once

#include "common/geometry.hpp"

// Labels with their first values. \xB1 is the plus-minus sign, \xB0 the degree sign, \x1D and \x12
// the glyphs for width and height.
constexpr const char* MESURE_DECALAGES = "X:\xB1   0   Y:\xB1   0";
constexpr const char* MESURE_DIMENSIONS = "\x1D:   1   \x12:   1";
constexpr const char* MESURE_RAYON = "Radius:   0    ";
constexpr const char* MESURE_ANGLE = "Angle:   0\xB0    ";

void Commencer_mesure(const char* labels);

// From this point to the paintbrush.
void Aff_coords_rel_ou_abs(Point origin);
void Afficher_dimensions(Point corner);
void Afficher_rayon(Point centre);

void Afficher_angle(int degrees);

// Back to the paintbrush's position.
void Terminer_mesure();

// Rounded to the nearest pixel.
int Distance(Point a, Point b);
