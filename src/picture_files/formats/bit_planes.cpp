/*
 * Converts one line between planar bytes and one byte per pixel. Reading gathers a pixel's bits
 * from each plane in turn; writing clears the line, then sets bits with OR. Both directions locate
 * a bit through the same two helpers, so they agree on the layout.
 */
#include "picture_files/formats/bit_planes.hpp"

#include "picture_files/sinks.hpp"

#include <algorithm>
#include <vector>

namespace {

std::size_t Rang_de_l_octet(Plans_de_bits planes, int plane, std::size_t x)
{
    return plane * planes.Octets_par_plan + x / BITS_PAR_OCTET;
}

int Rang_du_bit(std::size_t x)
{
    // Pixel 0 gives shift 7, pixel 7 gives 0, and pixel 8 starts again at 7.
    return BITS_PAR_OCTET - 1 - static_cast<int>(x % BITS_PAR_OCTET);
}

u8 Couleur_ILBM_line(const u8* line, Plans_de_bits planes, std::size_t x)
{
    u8 colour = 0;
    for (int plane = 0; plane < planes.Nombre; ++plane)
        colour |= (line[Rang_de_l_octet(planes, plane, x)] >> Rang_du_bit(x) & 1) << plane;
    return colour;
}

} // namespace

void Plans_vers_pixels(const u8* line, Plans_de_bits planes, std::span<u8> pixels)
{
    for (std::size_t x = 0; x < pixels.size(); ++x)
        pixels[x] = Couleur_ILBM_line(line, planes, x);
}

void Pixels_vers_plans(std::span<const u8> pixels, Plans_de_bits planes, u8* line)
{
    // The loop only ORs bits in, so old contents would otherwise show through.
    std::fill_n(line, planes.Taille(), 0);
    for (int plane = 0; plane < planes.Nombre; ++plane)
        for (std::size_t x = 0; x < pixels.size(); ++x)
            line[Rang_de_l_octet(planes, plane, x)] |= (pixels[x] >> plane & 1) << Rang_du_bit(x);
}

void Draw_ILBM_line(int y, int width, const u8* line, Plans_de_bits planes)
{
    std::vector<u8> pixels(width);
    Plans_vers_pixels(line, planes, pixels);
    Ligne_de_chargement(y, pixels);
}
