/*
 * Rearranges, outlines, thins or recolours the brush, and can also bring its colours into the main
 * palette. Changes that keep the brush's size work in place on Brosse, taken as consecutive rows
 * of Brosse_Largeur pixels. The others go through Recomposer_la_brosse, which asks a painter for
 * the colour of each pixel of the new brush.
 */
#include "drawing/brush_transforms.hpp"

#include "core/ui/message_boxes.hpp"
#include "core/ui/toolbar_display.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/brush.hpp"
#include "drawing/pages.hpp"
#include "drawing/whole_picture.hpp"

namespace {

Cible_de_pixels Pixels_de_la_brosse()
{
    return {Brosse.data(), Brosse_Largeur};
}

template <typename Painter>
void Recomposer_la_brosse(int width, int height, Painter colour_at)
{
    // The painters read the old pixels, and some the old Brosse_Largeur, during this loop, so the
    // old brush must stay readable until the callback ends.
    Refaire_la_brosse(width, height, [&](Cible_de_pixels pixels) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.Ligne(y)[x] = colour_at(Point{x, y});
    });
}

// Transparent outside the brush.
u8 Couleur_de_la_brosse(Point point)
{
    return Rectangle{0, 0, Brosse_Largeur, Brosse_Hauteur}.Contient(point)
               ? Lit_pixel_dans_brosse(point.X, point.Y)
               : Back_color;
}

constexpr std::array<Point, 4> VOISINS = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

std::size_t Voisins_opaques(Point point)
{
    return std::ranges::count_if(
        VOISINS, [=](Point step) { return Couleur_de_la_brosse(point + step) != Back_color; });
}

void Rotate_180_deg_LOWLEVEL()
{
    // Reversing the whole buffer sends (x, y) to (width - 1 - x, height - 1 - y), which is a half
    // turn.
    std::reverse(Brosse.begin(), Brosse.end());
}

} // namespace

void Flip_X_LOWLEVEL()
{
    const Cible_de_pixels pixels = Pixels_de_la_brosse();
    for (int y = 0; y < Brosse_Hauteur; ++y)
        std::reverse(pixels.Ligne(y), pixels.Ligne(y + 1));
}

void Flip_Y_LOWLEVEL()
{
    const Cible_de_pixels pixels = Pixels_de_la_brosse();
    // Half the rows are enough: of 5, rows 0 and 4 and rows 1 and 3 change places, and row 2
    // stays.
    for (int y = 0; y < Brosse_Hauteur / 2; ++y)
        std::swap_ranges(pixels.Ligne(y), pixels.Ligne(y + 1),
                         pixels.Ligne(Brosse_Hauteur - 1 - y));
}

void Rotate_90_deg()
{
    // With a brush 3 wide and 2 high, the new pixel (0, 0) reads (2, 0), so the old top right
    // corner becomes the top left.
    Recomposer_la_brosse(Brosse_Hauteur, Brosse_Largeur, [](Point point) {
        return Lit_pixel_dans_brosse(Brosse_Largeur - 1 - point.Y, point.X);
    });
}

void Rotate_180_deg()
{
    Rotate_180_deg_LOWLEVEL();
    Centrer_la_poignee();
}

void Outline_brush()
{
    Recomposer_la_brosse(Brosse_Largeur + 2, Brosse_Hauteur + 2, [](Point point) {
        // The added border falls outside the old brush, where Couleur_de_la_brosse answers
        // Back_color instead of reading past the pixels. Neighbours are the four direct ones, so a
        // pixel that touches the shape only diagonally stays transparent.
        const Point old = point - Point{1, 1};
        const u8 colour = Couleur_de_la_brosse(old);
        return colour == Back_color && Voisins_opaques(old) != 0 ? Fore_color : colour;
    });
}

void Nibble_brush()
{
    // A smaller brush would be left with no width or no height.
    if (Brosse_Largeur < 3 || Brosse_Hauteur < 3)
        return;
    Recomposer_la_brosse(Brosse_Largeur - 2, Brosse_Hauteur - 2, [](Point point) {
        const Point old = point + Point{1, 1};
        return Voisins_opaques(old) == VOISINS.size() ? Couleur_de_la_brosse(old) : Back_color;
    });
}

void Remap_brosse()
{
    Table_de_couleurs table = Table_du_brouillon_vers_principal();
    // The transparent colour must map to itself, or the background of the brush would turn opaque.
    table[Back_color] = Back_color;
    Remap_general_LOWLEVEL(table, Pixels_de_la_brosse(), Brosse_Largeur, Brosse_Hauteur);
}

void Get_colors_from_brush()
{
    if (!Demande_de_confirmation("Modify current palette ?"))
        return;
    Backup();
    for (const u8 colour : Brosse)
        Principal_Palette[colour] = Brouillon_Palette[colour];
    Tout_reafficher();
}
