/*
 * Lays the current shape on the picture or previews it on the screen. Empreinte_en turns a handle
 * position into a print: a rectangle, its pixels and the value that counts as transparent. The
 * rectangle is then clipped, and the same print serves both paths: stamping sends pixels through
 * Afficher_pixel, while the preview goes straight to the screen drivers and leaves the picture
 * alone. Smear is the one path with a memory, as each stamp leaves picture pixels in a buffer for
 * the next.
 */
#include "drawing/paintbrush.hpp"

#include "common/numbers.hpp"
#include "core/screen/drivers.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/paintbrush.hpp"
#include "core/view/picture_access.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/pixel_pipeline.hpp"
#include "drawing/shade_tables.hpp"

#include <utility>

namespace {

// Smear carries what lay under one stamp to the next; the rectangle is the part that it holds.
std::vector<u8> Smear_Brosse;
int Smear_Brosse_Largeur = 0;
Rectangle smear_held;

// The current shape, whichever buffer holds it, laid on the picture.
struct Empreinte {
    Rectangle Zone;
    Source_de_pixels Pixels;
    u8 Transparent;

    Source_de_pixels Pixels_de(Rectangle part) const
    {
        // Clipping can cut the left or top off, so the source moves by as much. With Zone at (-3,
        // 5) and a part that starts at (0, 5), reading starts 3 columns into the shape.
        return Pixels.Depuis(part.Coin() - Zone.Coin());
    }
};

Empreinte Empreinte_en(Point position)
{
    // Static because the print keeps its address after the return.
    static constexpr u8 point = 1;
    switch (Pinceau_Forme) {
    case FORME_PINCEAU_POINT: return {{position.X, position.Y, 1, 1}, {&point, 1}, 0};
    case FORME_PINCEAU_BROSSE_COULEUR:
    case FORME_PINCEAU_BROSSE_MONOCHROME:
        return {{position.X - Brosse_Decalage_X, position.Y - Brosse_Decalage_Y, Brosse_Largeur,
                 Brosse_Hauteur},
                {Brosse.data(), Brosse_Largeur},
                Back_color};
    default:
        // Rows of the sprite lie COTE_MAX_PINCEAU apart whatever the width in use, whereas rows of
        // a brush are as long as the brush is wide.
        return {{position.X - Pinceau_Decalage_X, position.Y - Pinceau_Decalage_Y, Pinceau_Largeur,
                 Pinceau_Hauteur},
                {Pinceau_Sprite.data(), COTE_MAX_PINCEAU},
                0};
    }
}

Rectangle Calculer_dimensions_clipees(Rectangle area)
{
    return Intersection(area, Limites_de_dessin());
}

Rectangle Calculer_dimensions_clipees_zoom(Rectangle area)
{
    // With the magnifier off the empty rectangle makes the callers skip the zoomed view.
    return Loupe_Mode ? Intersection(area, Limites_de_dessin_zoom()) : Rectangle{};
}

void Tamponner(const Empreinte& print, Rectangle part, u8 colour, bool own_colours)
{
    const Source_de_pixels shape = print.Pixels_de(part);
    for (int y = 0; y < part.Hauteur; ++y)
        for (int x = 0; x < part.Largeur; ++x)
            if (const u8 pixel = shape.Ligne(y)[x]; pixel != print.Transparent)
                Afficher_pixel(part.X + x, part.Y + y, own_colours ? pixel : colour);
}

// Large enough for any paintbrush, since one can grow in the middle of a stroke.
void Preparer_le_smear(Rectangle shape)
{
    const int width = Max(shape.Largeur, COTE_MAX_PINCEAU);
    const std::size_t size = Nombre_de_pixels(width, Max(shape.Hauteur, COTE_MAX_PINCEAU));
    // What is held is dropped when a stroke begins, and also when the buffer's layout changes,
    // since the same index would then mean another cell. This must be tested before the new layout
    // is stored.
    if (Smear_Debut || width != Smear_Brosse_Largeur || size != Smear_Brosse.size())
        smear_held = {};
    Smear_Brosse.resize(size);
    Smear_Brosse_Largeur = width;
    Smear_Debut = false;
}

void Etaler(const Empreinte& print, Rectangle part)
{
    Preparer_le_smear(print.Zone);
    const Point corner = print.Zone.Coin();
    // The clipped part in the stamp's own coordinates, which index both the shape and the smear
    // buffer.
    const Rectangle cells = {part.X - corner.X, part.Y - corner.Y, part.Largeur, part.Hauteur};
    for (int y = cells.Y; y < cells.Fin_Y(); ++y) {
        for (int x = cells.X; x < cells.Fin_X(); ++x) {
            // The picture's pixel goes into the buffer before it is painted over, and the one left
            // there by the previous stamp comes out. If the stamp's corner moves from (10, 10) to
            // (11, 10), cell (0, 0) puts the old colour of (10, 10) on (11, 10). Transparent cells
            // are picked up too, but not painted.
            const u8 carried =
                std::exchange(Smear_Brosse[y * Smear_Brosse_Largeur + x],
                              Lit_pixel_dans_ecran_courant(corner.X + x, corner.Y + y));
            if (print.Pixels.Ligne(y)[x] != print.Transparent && smear_held.Contient({x, y}))
                Afficher_pixel(corner.X + x, corner.Y + y, carried);
        }
    }
    // Only these cells were filled, so the next stamp may paint from no others. After the first
    // stamp of a stroke, which paints nothing, this is what starts the smear.
    smear_held = cells;
}

void Montrer(const Empreinte& print, Rectangle part, Rectangle screen,
             Pilote_brosse_couleur in_colour, Pilote_brosse_mono in_mono)
{
    if (part.Vide())
        return;
    if (Pinceau_Forme == FORME_PINCEAU_BROSSE_COULEUR)
        in_colour(screen, print.Pixels_de(part), print.Transparent);
    else
        in_mono(screen, print.Pixels_de(part), print.Transparent, Fore_color);
}

} // namespace

void Afficher_pinceau(Point position, u8 colour)
{
    Poser_pinceau(position.X, position.Y, colour);
    Mettre_Ecran_A_Jour(Empreinte_en(position).Zone);
}

void Poser_pinceau(int x, int y, u8 colour)
{
    const Empreinte print = Empreinte_en({x, y});
    const Rectangle part = Calculer_dimensions_clipees(print.Zone);
    if (part.Vide() || Pinceau_Forme == FORME_PINCEAU_POINT)
        return;
    // The right button gets neither smear nor the brush's own colours: it stamps the shape in the
    // given colour.
    const bool left_button = Trace_au_bouton_gauche();
    if (Smear_Mode && left_button)
        Etaler(print, part);
    else
        Tamponner(print, part, colour,
                  left_button && Pinceau_Forme == FORME_PINCEAU_BROSSE_COULEUR);
}

Rectangle Zone_peinte(Rectangle positions)
{
    // All stamps have the same size, so the first and last positions bound the rest. Fin_X and
    // Fin_Y lie one past the end: positions 2 to 5 have X 2, width 4 and Fin_X 6, hence the -1.
    return Englobant(Empreinte_en(positions.Coin()).Zone,
                     Empreinte_en({positions.Fin_X() - 1, positions.Fin_Y() - 1}).Zone);
}

Rectangle Afficher_apercu_du_pinceau(Point position)
{
    const Empreinte print = Empreinte_en(position);
    const Rectangle normal = Calculer_dimensions_clipees(print.Zone);
    const Rectangle magnified = Calculer_dimensions_clipees_zoom(print.Zone);
    Montrer(print, normal, Dans_la_vue_normale(normal), Display_brush_Color, Display_brush_Mono);
    Montrer(print, magnified, Dans_la_vue_zoomee(magnified), Display_brush_Color_zoom,
            Display_brush_Mono_zoom);
    // Returned unclipped, as Effacer_pinceau clips for each view itself.
    return print.Zone;
}

void Effacer_pinceau(Rectangle covered)
{
    if (const Rectangle part = Calculer_dimensions_clipees(covered); !part.Vide())
        Clear_brush(Dans_la_vue_normale(part), part.Coin());
    if (const Rectangle part = Calculer_dimensions_clipees_zoom(covered); !part.Vide())
        Clear_brush_zoom(Dans_la_vue_zoomee(part), part.Coin());
}
