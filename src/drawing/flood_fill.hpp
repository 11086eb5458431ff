// The flood fill.
#pragma once

#include "common/types.hpp"

// Paints, through the drawing modes, the area of one colour under the paintbrush. The area ends at
// the drawing limits, and does not pass between pixels that touch by a corner only. Makes its own
// undo step, unless the paintbrush is outside the limits.
void Remplir(u8 colour);
