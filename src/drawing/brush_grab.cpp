/*
 * Takes a new brush from the current picture, as a rectangle or inside a lasso. Both ways first
 * make a transparent brush of the clipped size, then mark the wanted pixels with a mask colour,
 * and last replace each marked pixel by the picture's. With `cut`, the pixels taken are also
 * erased from the picture and the screen. A false result means that nothing was taken and the
 * picture is unchanged.
 */
#include "drawing/brush_grab.hpp"

#include "core/state/drawing_modes.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/brush.hpp"
#include "drawing/figures.hpp"

namespace {

// Where the brush lies in the picture while the lasso's mask is drawn into it.
Rectangle mask_area;

void Pixel_figure_Dans_brosse(int x, int y, u8 colour)
{
    // The outline may reach beyond the clipped brush, and Pixel_dans_brosse checks nothing.
    if (mask_area.Contient({x, y}))
        Pixel_dans_brosse(x - mask_area.X, y - mask_area.Y, colour);
}

bool Prendre_une_brosse_vide(Rectangle area)
{
    // An empty area returns early, before Refaire_la_brosse would report it as an error.
    if (area.Vide() || !Refaire_la_brosse(area.Largeur, area.Hauteur, [](Cible_de_pixels) {}))
        return false;
    Tiling_Decalage_X = Tiling_Decalage_Y = 0;
    return true;
}

u8 Couleur_du_masque()
{
    // Inverting all the bits gives a colour that always differs from Back_color: 0 becomes 255.
    return static_cast<u8>(~Back_color);
}

// The outline adds the border pixels that the fill leaves out.
void Tracer_le_masque(Polygone outline, Rectangle area)
{
    mask_area = area;
    Pixel_figure = Pixel_figure_Dans_brosse;
    Polyfill_General(outline, Couleur_du_masque());
    // The remainder joins the last point to the first.
    for (std::size_t i = 0; i < outline.size(); ++i)
        Tracer_ligne_General(outline[i], outline[(i + 1) % outline.size()], Couleur_du_masque());
}

// Each opaque pixel of the brush takes the colour of the picture under it.
void Copier_image_dans_brosse(Rectangle area, bool cut)
{
    // The brush must have exactly the area's size, as the iterator advances in step with x and y,
    // skipped pixels included.
    auto pixel = Brosse.begin();
    for (int y = area.Y; y < area.Fin_Y(); ++y) {
        for (int x = area.X; x < area.Fin_X(); ++x, ++pixel) {
            if (*pixel == Back_color)
                continue;
            *pixel = Lit_pixel_dans_ecran_courant(x, y);
            if (cut) {
                Pixel_dans_ecran_courant(x, y, Back_color);
                Pixel_Preview(x, y, Back_color);
            }
        }
    }
    if (cut)
        Mettre_Ecran_A_Jour(area);
}

} // namespace

bool Capturer_brosse(Rectangle area, bool cut)
{
    const Rectangle part = Intersection(area, Zone_image());
    if (!Prendre_une_brosse_vide(part))
        return false;
    // Marks the whole rectangle, so that every pixel is copied.
    std::ranges::fill(Brosse, Couleur_du_masque());
    Copier_image_dans_brosse(part, cut);
    return true;
}

bool Capturer_brosse_au_lasso(Polygone outline, bool cut)
{
    // Clips to the part of the picture in the normal view, whereas Capturer_brosse accepts the
    // whole picture.
    const Rectangle part = Intersection(Cadre_du_polygone(outline), Limites_de_dessin());
    if (!Prendre_une_brosse_vide(part))
        return false;
    Tracer_le_masque(outline, part);
    Copier_image_dans_brosse(part, cut);
    return true;
}
