// Drawing figures. A _Definitif figure is stamped with the paintbrush; a _Preview one is a rubber
// band on the screen alone, which its Effacer_ twin takes off. All of them clip, and flush once.
#pragma once

#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/figure_outlines.hpp"
#include "drawing/pixel_pipeline.hpp"

// Writers for Pixel_figure. They do not flush.
void Pixel_figure_Definitif(int x, int y, u8 colour);
void Pixel_figure_Preview(int x, int y, u8 colour);
void Pixel_figure_Preview_xor(int x, int y, u8 ignored);
void Pixel_figure_Effacer_preview(int x, int y, u8 ignored);

// A line leaves out its start.
void Tracer_ligne_Definitif(Point from, Point to, u8 colour);
void Tracer_ligne_Preview(Point from, Point to, u8 colour);
void Effacer_ligne_Preview(Point from, Point to);
// Inverts the screen: drawing the same line again takes it off.
void Tracer_ligne_Preview_xor(Point from, Point to);

void Tracer_cercle_vide_Definitif(const Cercle& circle, u8 colour);
void Tracer_cercle_vide_Preview(const Cercle& circle, u8 colour);
void Effacer_cercle_vide_Preview(const Cercle& circle);

void Tracer_ellipse_vide_Definitif(const Ellipse& ellipse, u8 colour);
void Tracer_ellipse_vide_Preview(const Ellipse& ellipse, u8 colour);
void Effacer_ellipse_vide_Preview(const Ellipse& ellipse);

void Tracer_courbe_Definitif(const Courbe& curve, u8 colour);
void Tracer_courbe_Preview(const Courbe& curve, u8 colour);
void Effacer_courbe_Preview(const Courbe& curve);

void Tracer_rectangle_vide(Rectangle area, u8 colour);

// The filled figures are made of single pixels, whatever the paintbrush.
void Tracer_rectangle_plein(Rectangle area, u8 colour);
void Tracer_cercle_plein(const Cercle& circle, u8 colour);
void Tracer_ellipse_pleine(const Ellipse& ellipse, u8 colour);

// Calls paint(y, left, end) for each row of the area, from the top, and flushes the area; `end` is
// the first column past the row.
template <typename Painter>
void Peindre_toutes_les_lignes(Rectangle area, Painter paint)
{
    for (int y = area.Y; y < area.Fin_Y(); ++y)
        paint(y, area.X, area.Fin_X());
    Mettre_Ecran_A_Jour(area);
}

// The same within the drawing limits.
template <typename Painter>
void Peindre_lignes(Rectangle area, Painter paint)
{
    Peindre_toutes_les_lignes(Intersection(area, Limites_de_dessin()), paint);
}

// A row painter that calls paint(x, y) for each pixel of the row.
template <typename Painter>
auto Pixel_par_pixel(Painter paint)
{
    return [=](int y, int left, int end) {
        for (int x = left; x < end; ++x)
            paint(x, y);
    };
}

// Calls paint(x, y) for each pixel of the area, row by row, and flushes it.
template <typename Painter>
void Peindre_toute_la_zone(Rectangle area, Painter paint)
{
    Peindre_toutes_les_lignes(area, Pixel_par_pixel(paint));
}

// The same within the drawing limits.
template <typename Painter>
void Peindre_zone(Rectangle area, Painter paint)
{
    Peindre_lignes(area, Pixel_par_pixel(paint));
}

// Draws the colour through the drawing modes on the pixels of the area within the drawing limits
// where inside(x, y) holds, in the order of Peindre_zone, and flushes. Each run of a row is handed
// over whole, so that it can be written at once.
template <typename Test>
void Remplir_zone(Rectangle area, u8 colour, Test inside)
{
    Peindre_lignes(area, [&](int y, int left, int end) {
        for (int x = left; x < end; ++x) {
            if (!inside(x, y))
                continue;
            const int start = x;
            while (x < end && inside(x, y))
                ++x;
            Afficher_plage(start, y, x - start, colour);
        }
    });
}
