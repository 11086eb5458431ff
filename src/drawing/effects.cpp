/*
 * Computes the colour that a painted pixel takes from the picture, the brush or the palette.
 * Shades and tiling look their answer up directly, while smoothing and the Colorize effects
 * compute red, green and blue levels and take the nearest palette colour from the memo. That memo
 * must have been revised since the last palette change, and the transparency tables must have been
 * filled, before a stroke relies on them.
 */
#include "drawing/effects.hpp"

#include "common/numbers.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/colour_memo.hpp"
#include "drawing/shade_tables.hpp"

namespace {

constexpr int ECHELLE_OPACITE = 256;

std::array<u16, COMPOSANTE_MAX + 1> Table_de_multiplication_par_Facteur_A{}; // what is there
std::array<u16, COMPOSANTE_MAX + 1> Table_de_multiplication_par_Facteur_B{}; // what is painted

template <typename Mixer>
u8 Melanger(int x, int y, u8 colour, Mixer mix)
{
    // Mixing works on the levels of the two colours, as palette indexes have no order that could
    // be averaged.
    const Fiche_couleur painted = Principal_Palette[colour];
    const Fiche_couleur under = Principal_Palette[Lit_pixel_dans_ecran_feedback(x, y)];
    return Meilleure_couleur_memorisee({static_cast<u8>(mix(painted.Rouge, under.Rouge)),
                                        static_cast<u8>(mix(painted.Vert, under.Vert)),
                                        static_cast<u8>(mix(painted.Bleu, under.Bleu))});
}

} // namespace

u8 Aucun_effet(int /*x*/, int /*y*/, u8 colour)
{
    return colour;
}

u8 Effet_Shade(int x, int y, u8 /*colour*/)
{
    return (*Shade_Table)[Lit_pixel_dans_ecran_feedback(x, y)];
}

u8 Effet_Quick_shade(int x, int y, u8 /*colour*/)
{
    const int under = Lit_pixel_dans_ecran_feedback(x, y);
    const int first = Min(Fore_color, Back_color);
    const int last = Max(Fore_color, Back_color);
    if (under < first || under > last)
        return under;

    // Each button moves the pixel towards its own colour. Mouse_K cannot tell which one began the
    // stroke: most figures are painted at the release, or at a click of the other button.
    const int count = last - first + 1;
    // Less than one whole range is left of the step, so the index given to Case_atteinte lies
    // between 1 - count and 2 * count - 2. When both colours are the same, count is 1 and the step
    // 0.
    const int step = Quick_shade_Step % count;
    const bool down = Trace_au_bouton_gauche() == (Fore_color <= Back_color);
    // With Fore_color 10, Back_color 20 and a step of 3, a pixel of colour 15 has index 5. The
    // left button takes it to 2, colour 12; the other takes it to 8, colour 18. Past the ends,
    // Quick_shade_Loop decides, and no cell means that the pixel stays as it is.
    const auto cell = Case_atteinte(under - first + (down ? -step : step), count, Quick_shade_Loop);
    return cell ? first + *cell : under;
}

u8 Effet_Tiling(int x, int y, u8 /*colour*/)
{
    // The difference is negative left of or above the tiling origin, so a plain remainder could
    // point outside the brush.
    return Lit_pixel_dans_brosse(Modulo(x - Tiling_Decalage_X, Brosse_Largeur),
                                 Modulo(y - Tiling_Decalage_Y, Brosse_Hauteur));
}

u8 Effet_Smooth(int x, int y, u8 /*colour*/)
{
    u32 total = 0;
    u32 red = 0;
    u32 green = 0;
    u32 blue = 0;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            // Neighbours outside the picture add neither colour nor weight, so borders do not
            // darken: in a corner with equal weights, the sum of four pixels is divided by four
            // weights.
            if (!Dans_l_image(x + column - 1, y + row - 1))
                continue;
            const u32 weight = Smooth_Matrice[column * 3 + row];
            const Fiche_couleur neighbour =
                Principal_Palette[Lit_pixel_dans_ecran_feedback(x + column - 1, y + row - 1)];
            total += weight;
            red += weight * neighbour.Rouge;
            green += weight * neighbour.Vert;
            blue += weight * neighbour.Bleu;
        }
    }
    // All the weights that were counted may be zero, and the division below would then fail.
    if (total == 0)
        return Lit_pixel_dans_ecran_courant(x, y);
    return Meilleure_couleur_memorisee({static_cast<u8>(red / total),
                                        static_cast<u8>(green / total),
                                        static_cast<u8>(blue / total)});
}

u8 Effet_Colorize_interpole(int x, int y, u8 colour)
{
    return Melanger(x, y, colour, [](u8 painted, u8 under) {
        return (Table_de_multiplication_par_Facteur_B[painted] +
                Table_de_multiplication_par_Facteur_A[under]) /
               ECHELLE_OPACITE;
    });
}

u8 Effet_Colorize_additif(int x, int y, u8 colour)
{
    // The larger level wins, component by component, and nothing is added up: 200 over 100 gives
    // 200, so no level can overflow.
    return Melanger(x, y, colour, Max);
}

u8 Effet_Colorize_soustractif(int x, int y, u8 colour)
{
    return Melanger(x, y, colour, Min);
}

void Calculer_les_tables_de_Colorize()
{
    // An opacity of 30 gives the factors 76 and 179, both rounded down. Together they do not
    // exceed 256, so a mix is never above the higher of its two levels. The largest product, 255 *
    // 256 = 65280, still fits in u16. Before the first call both tables are zero, and every
    // interpolated mix would be black.
    for (int level = 0; level <= COMPOSANTE_MAX; ++level) {
        Table_de_multiplication_par_Facteur_A[level] =
            level * ((100 - Colorize_Opacite) * ECHELLE_OPACITE / 100);
        Table_de_multiplication_par_Facteur_B[level] =
            level * (Colorize_Opacite * ECHELLE_OPACITE / 100);
    }
}
