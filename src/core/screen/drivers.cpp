/*
 * Draws into the 8-bit surface and installs its functions in the driver pointers. Area and line
 * drivers go through one helper that clips them and hands them over row by row, while single
 * pixels are tested one at a time. The preview drivers first turn picture coordinates into screen
 * ones, using the offsets and limits of the normal and magnified views. Brush and picture drivers
 * feed source rows to a line writer and then flush. Lier_pilotes_SDL has to run before anything
 * calls through the pointers, which start out null.
 */
#include "core/screen/drivers.hpp"

#include "common/numbers.hpp"
#include "core/screen/surface.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"

#include <algorithm>

namespace {

bool Sur_l_ecran(int x, int y)
{
    return Est_un_indice(x, Largeur_ecran) && Est_un_indice(y, Hauteur_ecran);
}

// Calls act(pixels, count, skipped) for the on-screen part of each row of the area; `skipped` is
// how many pixels of the row lie left of the screen.
template <typename Action>
void Pour_chaque_ligne(Rectangle area, Action act)
{
    // An area at X -3 that is 10 wide has a visible part at X 0 that is 7 wide, so `act` gets a
    // count of 7 and a `skipped` of 3. Line drivers add `skipped` to their own pointer to stay in
    // step with the screen.
    const Rectangle visible = Intersection(area, Zone_ecran());
    const Cible_de_pixels screen = {Ecran, Pas_ecran};
    for (int y = visible.Y; y < visible.Fin_Y(); ++y)
        act(screen.Ligne(y) + visible.X, visible.Largeur, visible.X - area.X);
}

void Pixel_SDL(int x, int y, u8 colour)
{
    if (Sur_l_ecran(x, y))
        Ecran[y * Pas_ecran + x] = colour;
}

u8 Lit_Pixel_SDL(int x, int y)
{
    return Sur_l_ecran(x, y) ? Ecran[y * Pas_ecran + x] : 0;
}

void Block_SDL(Rectangle area, u8 colour)
{
    Pour_chaque_ligne(area, [=](u8* row, int count, int) { std::fill_n(row, count, colour); });
}

void Afficher_une_ligne_ecran_SDL(int x, int y, int width, const u8* line)
{
    Pour_chaque_ligne({x, y, width, 1}, [=](u8* row, int count, int skipped) {
        std::copy_n(line + skipped, count, row);
    });
}

void Lire_une_ligne_ecran_SDL(int x, int y, int width, u8* line)
{
    Pour_chaque_ligne({x, y, width, 1}, [=](const u8* row, int count, int skipped) {
        std::copy_n(row, count, line + skipped);
    });
}

void Afficher_une_ligne_transparente_a_l_ecran_SDL(int x, int y, int width, const u8* line,
                                                   u8 transparent)
{
    Pour_chaque_ligne({x, y, width, 1}, [=](u8* row, int count, int skipped) {
        // A transparent source pixel writes the screen's own value back, so the right background
        // must already be in the surface.
        for (int i = 0; i < count; ++i)
            row[i] = line[skipped + i] == transparent ? row[i] : line[skipped + i];
    });
}

void Afficher_une_ligne_transparente_mono_a_l_ecran_SDL(int x, int y, int width, const u8* line,
                                                        u8 transparent, u8 colour)
{
    Pour_chaque_ligne({x, y, width, 1}, [=](u8* row, int count, int skipped) {
        for (int i = 0; i < count; ++i)
            row[i] = line[skipped + i] == transparent ? row[i] : colour;
    });
}

void Remap_screen_SDL(Rectangle area, const Table_de_couleurs& table)
{
    Pour_chaque_ligne(area, [&](u8* row, int count, int) {
        Remap_general_LOWLEVEL(table, {row, count}, count, 1);
    });
    UpdateRect(area);
}

void Inverser(Rectangle area)
{
    Pour_chaque_ligne(area, [](u8* row, int count, int) {
        // Flipping all the bits is its own inverse: 5 becomes 250, then 5 again.
        for (int i = 0; i < count; ++i)
            row[i] = ~row[i];
    });
}

void Ligne_horizontale_XOR_SDL(int x, int y, int length)
{
    Inverser({x, y, length, 1});
}

void Ligne_verticale_XOR_SDL(int x, int y, int length)
{
    Inverser({x, y, 1, length});
}

void Pixel_Preview_Normal_SDL(int x, int y, u8 colour)
{
    // The right and bottom limits are tested because the surface edge does not stand in for them.
    // A pixel left of or above the view ends up with a negative coordinate, which Pixel_SDL drops.
    if (x <= Limite_visible_Droite && y <= Limite_visible_Bas)
        Pixel_SDL(x - Principal_Decalage_X, y - Principal_Decalage_Y, colour);
}

void Plage_Preview_Normal_SDL(int x, int y, int width, u8 colour)
{
    // The run is cut at the right limit: with a limit of 99, 10 pixels from x 95 become 99 + 1 -
    // 95 = 5.
    if (y <= Limite_visible_Bas)
        Block_SDL({x - Principal_Decalage_X, y - Principal_Decalage_Y,
                   Min(width, Limite_visible_Droite + 1 - x), 1},
                  colour);
}

// Where the magnified view shows `width` picture pixels of a row from (x, y); the bottom row of
// blocks stops short of the toolbar.
Rectangle Dans_la_loupe(int x, int y, int width)
{
    // With a factor of 4 and an offset of 10, picture row 15 starts at screen row 20. If
    // Menu_Ordonnee is 22, its blocks are only 2 rows high instead of 4.
    const int top = (y - Loupe_Decalage_Y) * Loupe_Facteur;
    return {Principal_X_Zoom + (x - Loupe_Decalage_X) * Loupe_Facteur, top, width * Loupe_Facteur,
            Min(Loupe_Facteur, Menu_Ordonnee - top)};
}

void Pixel_Preview_Loupe_SDL(int x, int y, u8 colour)
{
    Pixel_Preview_Normal_SDL(x, y, colour);
    // All four sides are tested here: a pixel just left of the magnified view would still be on
    // the surface, so clipping alone would let it be drawn beside the view.
    if (x < Limite_Gauche_Zoom || x > Limite_visible_Droite_Zoom || y < Limite_Haut_Zoom ||
        y > Limite_visible_Bas_Zoom)
        return;
    Block_SDL(Dans_la_loupe(x, y, 1), colour);
}

void Plage_Preview_Loupe_SDL(int x, int y, int width, u8 colour)
{
    Plage_Preview_Normal_SDL(x, y, width, colour);
    // The run is cut in picture pixels before it is magnified. With limits 10 and 12, 6 pixels
    // from x 8 give left 10 and end 13, so 3 blocks are drawn.
    const int left = Max(x, Limite_Gauche_Zoom);
    const int end = Min(x + width, Limite_visible_Droite_Zoom + 1);
    if (left >= end || y < Limite_Haut_Zoom || y > Limite_visible_Bas_Zoom)
        return;
    Block_SDL(Dans_la_loupe(left, y, end - left), colour);
}

// Hands each screen row of the area to a line writer, magnifying the source on the way, and shows
// the area.
template <typename Writer, typename... Colours>
void Afficher_bloc(Rectangle area, Source_de_pixels source, int factor, Writer write,
                   Colours... colours)
{
    // Counts whole source pixels, so 50 screen pixels at factor 4 take 12 of them. The bound on
    // the width keeps a magnified line within one screen row.
    const int source_width = Min(area.Largeur, Largeur_ecran) / factor;
    u8* magnified = Buffer_de_ligne_horizontale.data();
    for (int row = 0; row < area.Hauteur; ++row) {
        // A source row is magnified once and reused for `factor` screen rows: at factor 4, row 0
        // fills the buffer and rows 1 to 3 write it again. At factor 1 the buffer is left alone
        // and the source is written directly.
        if (factor > 1 && row % factor == 0)
            Zoomer_une_ligne(source.Ligne(row / factor), magnified, factor, source_width);
        write(area.X, area.Y + row, source_width * factor,
              factor > 1 ? magnified : source.Ligne(row), colours...);
    }
    UpdateRect(area);
}

void Display_brush_Color_SDL(Rectangle area, Source_de_pixels brush, u8 transparent)
{
    Afficher_bloc(area, brush, 1, Afficher_une_ligne_transparente_a_l_ecran_SDL, transparent);
}

void Display_brush_Color_zoom_SDL(Rectangle area, Source_de_pixels brush, u8 transparent)
{
    Afficher_bloc(area, brush, Loupe_Facteur, Afficher_une_ligne_transparente_a_l_ecran_SDL,
                  transparent);
}

void Display_brush_Mono_SDL(Rectangle area, Source_de_pixels brush, u8 transparent, u8 colour)
{
    Afficher_bloc(area, brush, 1, Afficher_une_ligne_transparente_mono_a_l_ecran_SDL, transparent,
                  colour);
}

void Display_brush_Mono_zoom_SDL(Rectangle area, Source_de_pixels brush, u8 transparent, u8 colour)
{
    Afficher_bloc(area, brush, Loupe_Facteur, Afficher_une_ligne_transparente_mono_a_l_ecran_SDL,
                  transparent, colour);
}

Source_de_pixels Image_depuis(Point position)
{
    // The stride is the width of the whole picture, so stepping down a row stays in the same
    // picture column whatever the width of the area.
    return Source_de_pixels{Principal_Ecran, Principal_Largeur_image}.Depuis(position);
}

void Clear_brush_SDL(Rectangle area, Point picture_position)
{
    Afficher_bloc(area, Image_depuis(picture_position), 1, Afficher_une_ligne_ecran_SDL);
}

void Clear_brush_zoom_SDL(Rectangle area, Point picture_position)
{
    Afficher_bloc(area, Image_depuis(picture_position), Loupe_Facteur,
                  Afficher_une_ligne_ecran_SDL);
}

void Afficher_partie_de_l_ecran_SDL(int width, int height)
{
    // Showing a view is the same work as taking a brush off all of it: the picture is copied from
    // the view's top-left corner.
    Clear_brush_SDL({0, 0, width, height}, {Principal_Decalage_X, Principal_Decalage_Y});
}

void Afficher_partie_de_l_ecran_zoomee_SDL(int width, int height)
{
    Clear_brush_zoom_SDL({Principal_X_Zoom, 0, width, height},
                         {Loupe_Decalage_X, Loupe_Decalage_Y});
}

} // namespace

void Lier_pilotes_SDL()
{
    // Pixel_Preview and Plage_Preview are not set here, since the twin they need depends on
    // Loupe_Mode.
    Pixel = Pixel_SDL;
    Lit_pixel = Lit_Pixel_SDL;
    Display_screen = Afficher_partie_de_l_ecran_SDL;
    Block = Block_SDL;
    Pixel_Preview_Normal = Pixel_Preview_Normal_SDL;
    Pixel_Preview_Loupe = Pixel_Preview_Loupe_SDL;
    Plage_Preview_Normal = Plage_Preview_Normal_SDL;
    Plage_Preview_Loupe = Plage_Preview_Loupe_SDL;
    Ligne_horizontale_XOR = Ligne_horizontale_XOR_SDL;
    Ligne_verticale_XOR = Ligne_verticale_XOR_SDL;
    Display_brush_Color = Display_brush_Color_SDL;
    Display_brush_Mono = Display_brush_Mono_SDL;
    Clear_brush = Clear_brush_SDL;
    Remap_screen = Remap_screen_SDL;
    Afficher_ligne = Afficher_une_ligne_ecran_SDL;
    Lire_ligne = Lire_une_ligne_ecran_SDL;
    Display_zoomed_screen = Afficher_partie_de_l_ecran_zoomee_SDL;
    Display_brush_Color_zoom = Display_brush_Color_zoom_SDL;
    Display_brush_Mono_zoom = Display_brush_Mono_zoom_SDL;
    Clear_brush_zoom = Clear_brush_zoom_SDL;
}
