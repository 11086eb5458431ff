// Filling a polygon by the even-odd rule, within the drawing limits. Its last vertex joins its
// first. The pixels under the sides are filled, but not the row of the lowest vertex.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

#include <span>

using Polygone = std::span<const Point>;

// The smallest rectangle that holds every vertex.
Rectangle Cadre_du_polygone(Polygone vertices);

// Sends the pixels to Pixel_figure, without flushing.
void Polyfill_General(Polygone vertices, u8 colour);

// Paints them through the drawing modes, and flushes.
void Polyfill(Polygone vertices, u8 colour);
