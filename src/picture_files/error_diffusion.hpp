// Turns 24-bit pixels into palette indexes, passing each one's error on to its neighbours.
#pragma once

#include "core/state/palette.hpp"
#include "picture_files/colour_cube.hpp"

// The palette has 8-bit components. If memory is short, bad_alloc comes before the first pixel.
void Convert_bitmap_24B_to_256_Floyd_Steinberg(u8* indexed, const u8* rgb, int width, int height,
                                               const Fiche_palette& palette,
                                               const Table_conversion& table);
