// Whole rectangles of the screen: keeping, putting back and inverting them.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

#include <vector>

// A copy of the screen's pixels there, row after row.
std::vector<u8> Sauve_fond(Rectangle area);

// Draws such a copy and flushes it.
void Restaure_fond(const std::vector<u8>& pixels, Rectangle area);

// Inverts and flushes; a second call undoes it.
void Inverser_zone(Rectangle area);

// The same for the rectangle's outline alone.
void Inverser_contour(Rectangle area);
