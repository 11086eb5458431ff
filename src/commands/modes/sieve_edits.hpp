// What the sieve window does to the pattern, apart from the screen.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

// Adds to the width and the height, within 1..COTE_TRAME. New cells take the fill value.
void Redimensionner_trame(Point growth, u8 fill);

// Moves the used cells; those that leave at one edge come back at the other.
void Faire_defiler_trame(Point step);

// The silhouette of the brush's top-left corner becomes the pattern.
void Prendre_trame_dans_la_brosse();

// The pattern becomes the brush, in Fore_color on Back_color.
void Transferer_trame_dans_la_brosse();
