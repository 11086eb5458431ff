/*
 * Builds a palette for a 24-bit picture, then dithers the picture with it. Pixels are counted and
 * summed by cell of a colour cube, the cells are grouped into clusters, and each cluster gives one
 * palette entry and the cells that lead to it. The whole attempt is repeated with a coarser cube
 * each time memory runs out.
 */
#include "picture_files/colour_reduction.hpp"

#include "picture_files/error_diffusion.hpp"
#include "picture_files/hue_groups.hpp"

#include <new>

namespace {

// Bits of red, green and blue. Each cube takes half the memory of the one before.
constexpr Triplet PRECISIONS[] = {{6, 6, 5}, {5, 6, 5}, {5, 5, 5}, {5, 5, 4}, {4, 5, 4},
                                  {4, 4, 4}, {4, 4, 3}, {3, 4, 3}, {3, 3, 3}, {3, 3, 2}};

// What the pixels put in each cell.
struct Occurences {
    Table_occurences Pixels;
    Table_sommes Sommes;
};

Occurences TO_Compter_occurences(const u8* rgb, std::size_t pixels, Triplet precision)
{
    Occurences counts = {Table_occurences(precision), Table_sommes(precision)};
    for (; pixels > 0; --pixels, rgb += NB_AXES) {
        // At a precision of {6, 6, 5}, the colour (255, 128, 7) loses 2, 2 and 3 bits and falls in
        // cell (63, 32, 0).
        const Triplet cell =
            counts.Pixels.Cellule_de({rgb[AXE_ROUGE], rgb[AXE_VERT], rgb[AXE_BLEU]});
        ++counts.Pixels[cell];
        for (int axis = 0; axis < NB_AXES; ++axis)
            counts.Sommes[cell][axis] += rgb[axis];
    }
    return counts;
}

// Fills the first entries of the palette, and returns the table that leads to them.
Table_conversion CS_Generer_TC_et_Palette(const Liste_clusters& clusters, Fiche_palette& palette,
                                          Triplet precision)
{
    Table_conversion table(precision);
    // Palette and table share this index, so the clusters must be in their final order by now, and
    // number at most 256 for the index to fit a byte.
    for (std::size_t index = 0; index < clusters.size(); ++index) {
        palette[index] = clusters[index].Moyenne;
        Pour_chaque_cellule(clusters[index].Domaine,
                            [&](Triplet cell) { table[cell] = static_cast<u8>(index); });
    }
    return table;
}

Table_conversion Optimiser_palette(const u8* rgb, std::size_t pixels, Fiche_palette& palette,
                                   Triplet precision)
{
    const auto [counts, sums] = TO_Compter_occurences(rgb, pixels, precision);
    const Liste_clusters clusters = CS_Generer(counts, sums);
    return CS_Generer_TC_et_Palette(CS_Trier_par_chrominance(clusters), palette, precision);
}

} // namespace

bool Convert_bitmap_24B_to_256(u8* indexed, const u8* rgb, int width, int height,
                               Fiche_palette& palette)
{
    // Widened before the multiplication, which could overflow an int.
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    if (pixels == 0)
        return true;
    for (const Triplet& precision : PRECISIONS) {
        try {
            // A fresh copy for each attempt: the caller's palette is replaced only once the
            // dithering has succeeded, and entries beyond the clusters keep their values.
            Fiche_palette reduced = palette;
            const Table_conversion table = Optimiser_palette(rgb, pixels, reduced, precision);
            Convert_bitmap_24B_to_256_Floyd_Steinberg(indexed, rgb, width, height, reduced, table);
            palette = reduced;
            return true;
        } catch (const std::bad_alloc&) {
            // A coarser cube may still fit.
        }
    }
    return false;
}
