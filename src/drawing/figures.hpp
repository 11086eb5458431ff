// Drawing figures. A _Definitif figure is stamped with the paintbrush; a _Preview one is a rubber
// band on the screen alone, which its Effacer_ twin takes off. All of them clip, and flush once.
#pragma once

#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/figure_outlines.hpp"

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

// Calls paint(x, y) for each pixel of the area, row by row, and flushes it.
template <typename Painter>
void Peindre_toute_la_zone(Rectangle area, Painter paint)
{
    for (int y = area.Y; y < area.Fin_Y(); ++y)
        for (int x = area.X; x < area.Fin_X(); ++x)
            paint(x, y);
    Mettre_Ecran_A_Jour(area);
}

// The same within the drawing limits.
template <typename Painter>
void Peindre_zone(Rectangle area, Painter paint)
{
    Peindre_toute_la_zone(Intersection(area, Limites_de_dessin()), paint);
}
