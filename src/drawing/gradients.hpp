// Figures filled with the current gradient. They clip, and flush once. A Backup must have come
// first.
#pragma once

#include "drawing/figure_outlines.hpp"

// The colours run in rings around the light, which may lie outside the figure.
void Tracer_cercle_degrade(const Cercle& circle, Point light);
void Tracer_ellipse_degradee(const Ellipse& ellipse, Point light);

// The colours run along the vector, and are mirrored behind its start. A vector without length
// paints the last colour.
void Tracer_rectangle_degrade(Rectangle area, Point start, Point end);
