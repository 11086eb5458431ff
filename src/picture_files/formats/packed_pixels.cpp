/*
 * Spreads packed pixels out to one byte each.
 */
#include "picture_files/formats/packed_pixels.hpp"

#include <algorithm>

void Deballer_pixels(std::span<const u8> bytes, int bits, std::span<u8> pixels)
{
    if (bits == 8) {
        std::copy_n(bytes.begin(), pixels.size(), pixels.begin());
        return;
    }
    const int mask = (1 << bits) - 1;
    // At 2 bits, pixel 5 starts at bit 10: byte 1, shifted right by 4.
    for (std::size_t x = 0, bit = 0; x < pixels.size(); ++x, bit += bits)
        pixels[x] = bytes[bit / 8] >> (8 - bits - bit % 8) & mask;
}
