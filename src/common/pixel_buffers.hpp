// Work on rectangles of one-byte pixels. Nothing here clips.
#pragma once

#include "common/geometry.hpp"
#include "common/types.hpp"

// A position in a pixel buffer, with the length of the buffer's rows.
template <typename Byte>
struct Acces_aux_pixels {
    Byte* Pixels;
    int Pas;

    Byte* Ligne(int y) const { return Pixels + static_cast<std::ptrdiff_t>(y) * Pas; }
    Acces_aux_pixels Depuis(Point offset) const { return {Ligne(offset.Y) + offset.X, Pas}; }
};
using Source_de_pixels = Acces_aux_pixels<const u8>;
using Cible_de_pixels = Acces_aux_pixels<u8>;

constexpr std::size_t Nombre_de_pixels(int width, int height)
{
    return static_cast<std::size_t>(width) * height;
}

void Copier_une_partie_d_image_dans_une_autre(Source_de_pixels source, Cible_de_pixels target,
                                              int width, int height);

// Replaces each pixel by its entry in the table.
void Remap_general_LOWLEVEL(const Table_de_couleurs& table, Cible_de_pixels pixels, int width,
                            int height);

// Writes each of the `width` source pixels `factor` times.
void Zoomer_une_ligne(const u8* source, u8* target, int factor, int width);

// How many pixels have each colour.
using Histogramme = std::array<u32, NB_COULEURS>;
Histogramme Compter_les_couleurs(const u8* pixels, std::size_t count);
