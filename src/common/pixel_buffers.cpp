/*
 * Works row by row through Ligne, so an image may be a part of a wider buffer. Callers must pass
 * sizes that fit their buffers.
 */
#include "common/pixel_buffers.hpp"

#include <algorithm>

void Copier_une_partie_d_image_dans_une_autre(Source_de_pixels source, Cible_de_pixels target,
                                              int width, int height)
{
    // Source and target each step by their own row length.
    for (int y = 0; y < height; ++y)
        std::copy_n(source.Ligne(y), width, target.Ligne(y));
}

void Remap_general_LOWLEVEL(const Table_de_couleurs& table, Cible_de_pixels pixels, int width,
                            int height)
{
    for (int y = 0; y < height; ++y) {
        // The row is changed in place, so a second call maps the already mapped colours.
        u8* row = pixels.Ligne(y);
        for (int x = 0; x < width; ++x)
            row[x] = table[row[x]];
    }
}

void Zoomer_une_ligne(const u8* source, u8* target, int factor, int width)
{
    // fill_n returns the end of what it wrote, so target needs width * factor bytes: 1 2 with
    // factor 3 gives 1 1 1 2 2 2.
    for (int x = 0; x < width; ++x)
        target = std::fill_n(target, factor, source[x]);
}

Histogramme Compter_les_couleurs(const u8* pixels, std::size_t count)
{
    // The braces start every count at zero.
    Histogramme counts{};
    for (std::size_t i = 0; i < count; ++i)
        ++counts[pixels[i]];
    return counts;
}
