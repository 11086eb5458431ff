// Which pixels make up each figure, in picture coordinates. Nothing here clips or flushes.
#pragma once

#include "core/screen/drivers.hpp"

inline i64 Produit_scalaire(Point a, Point b)
{
    return i64{a.X} * b.X + i64{a.Y} * b.Y;
}

// The square of its length.
inline i64 Carre(Point vector)
{
    return Produit_scalaire(vector, vector);
}

struct Cercle {
    Point Centre;
    i64 Cercle_Limite; // the square of the radius

    int Rayon() const; // rounded down
    Rectangle Cadre() const;
};

struct Ellipse {
    Point Centre;
    int Rayon_horizontal;
    int Rayon_vertical;

    Rectangle Cadre() const;
};

// A cubic Bezier curve: its start, two control points, and its end.
using Courbe = std::array<Point, 4>;

// The circle through a point, and the ellipse whose box has a corner there.
Cercle Cercle_passant_par(Point centre, Point rim);
Ellipse Ellipse_jusqu_a(Point centre, Point corner);

// The tests take an offset from the centre.
inline bool Pixel_dans_cercle(const Cercle& circle, Point offset)
{
    return Carre(offset) <= circle.Cercle_Limite;
}

// With radii one larger than its own, so that the four extremes are not single pixels.
inline bool Pixel_dans_ellipse(const Ellipse& ellipse, Point offset)
{
    const i64 a = ellipse.Rayon_horizontal + 1;
    const i64 b = ellipse.Rayon_vertical + 1;
    return offset.X * b * offset.X * b + offset.Y * a * offset.Y * a <= a * a * b * b;
}

// Where the tracers below send their pixels.
inline Ecriture_de_pixel Pixel_figure = nullptr;

// Leaves out its start, so that lines can be chained; from a point to itself it writes nothing.
void Tracer_ligne_General(Point from, Point to, u8 colour);
void Tracer_cercle_vide_General(const Cercle& circle, u8 colour);
void Tracer_ellipse_vide_General(const Ellipse& ellipse, u8 colour);
void Tracer_courbe_General(const Courbe& curve, u8 colour);

// The end moved onto the nearest multiple of 45 degrees from the start.
Point Rectifier_coordonnees_a_45_degres(Point start, Point end);
