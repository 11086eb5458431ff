// Rows whose pixels lie side by side in the bytes, the leftmost in the highest bits.
#pragma once

#include "common/types.hpp"

#include <span>

// Fills `pixels` from bytes that hold 1, 2, 4 or 8 bits for each.
void Deballer_pixels(std::span<const u8> bytes, int bits, std::span<u8> pixels);
