// Points and rectangles, in whatever unit the caller works in.
#pragma once

#include <algorithm>

struct Point {
    int X = 0;
    int Y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
};

// A rectangle whose width or height is 0 or less is empty.
struct Rectangle {
    int X = 0;
    int Y = 0;
    int Largeur = 0;
    int Hauteur = 0;

    constexpr Point Coin() const { return {X, Y}; }
    constexpr int Fin_X() const { return X + Largeur; } // the first column past it
    constexpr int Fin_Y() const { return Y + Hauteur; } // the first row past it
    constexpr bool Vide() const { return Largeur <= 0 || Hauteur <= 0; }
    constexpr bool Contient(Point p) const
    {
        return p.X >= X && p.X < Fin_X() && p.Y >= Y && p.Y < Fin_Y();
    }

    friend constexpr bool operator==(Rectangle, Rectangle) = default;
};

// The rectangle that has these two opposite corners, both inside it.
constexpr Rectangle Rectangle_entre(Point a, Point b)
{
    const int left = std::min(a.X, b.X);
    const int top = std::min(a.Y, b.Y);
    return {left, top, std::max(a.X, b.X) - left + 1, std::max(a.Y, b.Y) - top + 1};
}

constexpr Rectangle Intersection(Rectangle a, Rectangle b)
{
    const int left = std::max(a.X, b.X);
    const int top = std::max(a.Y, b.Y);
    const Rectangle common = {left, top, std::min(a.Fin_X(), b.Fin_X()) - left,
                              std::min(a.Fin_Y(), b.Fin_Y()) - top};
    return common.Vide() ? Rectangle{} : common;
}

// The smallest rectangle that holds both.
constexpr Rectangle Englobant(Rectangle a, Rectangle b)
{
    if (a.Vide() || b.Vide())
        return a.Vide() ? b : a;
    const int left = std::min(a.X, b.X);
    const int top = std::min(a.Y, b.Y);
    return {left, top, std::max(a.Fin_X(), b.Fin_X()) - left, std::max(a.Fin_Y(), b.Fin_Y()) - top};
}

// The rectangle with a margin added on all four sides; a negative margin shrinks it.
constexpr Rectangle Elargi(Rectangle area, int margin)
{
    return {area.X - margin, area.Y - margin, area.Largeur + 2 * margin, area.Hauteur + 2 * margin};
}
