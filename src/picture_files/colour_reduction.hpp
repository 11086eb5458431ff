// Reduces a 24-bit picture to at most 256 colours.
#pragma once

#include "core/state/palette.hpp"

// `rgb` holds red, green and blue for each pixel, row after row; `indexed` receives one byte a
// pixel. The palette has 8-bit components, and the entries that are not needed keep their values.
// False when memory is short: nothing has changed then.
bool Convert_bitmap_24B_to_256(u8* indexed, const u8* rgb, int width, int height,
                               Fiche_palette& palette);
