/*
 * Scales the brush by walking the pixels of the result and looking up one brush pixel for each.
 * Columns and rows have their own Axe_etire, so they stretch and mirror independently. The final
 * stretch writes into a new brush through Refaire_la_brosse; the preview samples just the visible
 * part and leaves out transparent pixels.
 */
#include "drawing/brush_stretch.hpp"

#include "core/screen/drivers.hpp"
#include "core/view/picture_access.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/brush.hpp"

namespace {

constexpr int BITS_DE_FRACTION = 16;

// From a column of the result to a column of the brush, or from row to row, in fixed point.
struct Axe_etire {
    i64 Debut;
    i64 Pas;

    int Source(int index) const
    {
        return static_cast<int>((Debut + index * Pas) >> BITS_DE_FRACTION);
    }
};

// Index 0 comes after the first `skipped` pixels of the result.
Axe_etire Etirer_un_axe(int old_size, int new_size, bool mirrored, int skipped = 0)
{
    // Start and step count 65536ths of a brush pixel. From 4 pixels to 8 the step is 32768, so
    // index 3 reads 98304 >> 16 = 1. Mirrored, the start is 262143, just under 4 pixels, so index
    // 0 reads pixel 3 and index 7 reads pixel 0.
    const i64 length = i64{old_size} << BITS_DE_FRACTION;
    const i64 start = length * skipped / new_size;
    const i64 step = length / new_size;
    return mirrored ? Axe_etire{length - 1 - start, -step} : Axe_etire{start, step};
}

template <typename Writer>
void Echantillonner(Rectangle area, Axe_etire columns, Axe_etire rows, Writer write)
{
    for (int y = 0; y < area.Hauteur; ++y)
        for (int x = 0; x < area.Largeur; ++x)
            write(x, y, Lit_pixel_dans_brosse(columns.Source(x), rows.Source(y)));
}

} // namespace

void Etirer_brosse(Point from, Point to)
{
    const Rectangle area = Rectangle_entre(from, to);
    Refaire_la_brosse(area.Largeur, area.Hauteur, [&](Cible_de_pixels pixels) {
        Echantillonner(area, Etirer_un_axe(Brosse_Largeur, area.Largeur, to.X <= from.X),
                       Etirer_un_axe(Brosse_Hauteur, area.Hauteur, to.Y <= from.Y),
                       [=](int x, int y, u8 colour) { pixels.Ligne(y)[x] = colour; });
    });
}

void Etirer_brosse_preview(Point from, Point to)
{
    const Rectangle area = Rectangle_entre(from, to);
    const Rectangle shown = Intersection(area, Zone_visible());
    // The scale comes from the whole area, and what is cut off at the left or top counts as
    // skipped. With the size of the visible part, the entire brush would be squeezed into it.
    Echantillonner(shown,
                   Etirer_un_axe(Brosse_Largeur, area.Largeur, to.X < from.X, shown.X - area.X),
                   Etirer_un_axe(Brosse_Hauteur, area.Hauteur, to.Y < from.Y, shown.Y - area.Y),
                   [=](int x, int y, u8 colour) {
                       if (colour != Back_color)
                           Pixel_Preview(shown.X + x, shown.Y + y, colour);
                   });
    Mettre_Ecran_A_Jour(shown);
}
