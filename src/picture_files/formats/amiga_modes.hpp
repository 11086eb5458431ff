// The display modes in which a planar IFF picture shows more colours than its palette holds.
#pragma once

#include "common/types.hpp"

#include <span>

enum Mode_amiga {
    SANS_HAM,
    DEMI_TEINTES, // extra half-brite: colours 32 to 63 are the first 32 at half their brightness
    HAM6,         // hold and modify: a pixel is a palette entry, or its left neighbour with one
    HAM8          // component changed
};

// Derives the rest of Principal_Palette from the file's own colours, and tells the load driver
// whether the pixels will be matched to that palette.
void Adapter_Palette_HAM(Mode_amiga mode);

// Replaces a row of HAM6 or HAM8 values by the nearest entries of that palette.
void Resoudre_ligne_HAM(Mode_amiga mode, std::span<u8> pixels);
