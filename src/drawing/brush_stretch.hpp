// Scaling the brush, nearest pixel, so that its top-left corner goes to `from` and the opposite one
// to `to`. It is mirrored where `to` lies left of or above `from`.
#pragma once

#include "common/geometry.hpp"

void Etirer_brosse(Point from, Point to);

// Shows the result there on the screen alone, past the picture's edges too, and flushes.
void Etirer_brosse_preview(Point from, Point to);
