// Planar lines: the planes follow one another, plane n holds bit n of each colour, and a byte's
// highest bit is its leftmost pixel.
#pragma once

#include "common/types.hpp"

#include <span>

constexpr int BITS_PAR_OCTET = 8;
constexpr int MAX_PLANS = 8;

struct Plans_de_bits {
    int Nombre; // 1 to MAX_PLANS
    int Octets_par_plan;

    constexpr int Taille() const { return Nombre * Octets_par_plan; }
};

// Both convert as many pixels as the span holds. Bits that have no plane are lost.
void Plans_vers_pixels(const u8* line, Plans_de_bits planes, std::span<u8> pixels);
void Pixels_vers_plans(std::span<const u8> pixels, Plans_de_bits planes, u8* line);

// Sends the line's first `width` pixels to the load sink, as row y.
void Draw_ILBM_line(int y, int width, const u8* line, Plans_de_bits planes);
