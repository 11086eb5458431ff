/*
 * Draws the outlines of lines, circles, ellipses and curves one pixel at a time through
 * Pixel_figure, and builds the circle and ellipse descriptions from two points. Round figures are
 * traced in one quarter by an inside test and mirrored, with the points on the axes added
 * separately. Curves are chains of straight lines, which works because a line leaves out its first
 * point. Rectifier_coordonnees_a_45_degres draws nothing and only moves an end point.
 */
#include "drawing/figure_outlines.hpp"

#include "common/numbers.hpp"
#include "drawing/line_walk.hpp"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int SEGMENTS_PAR_COURBE = 20;
constexpr double TANGENTE_22_5 = 0.4142;
constexpr double TANGENTE_67_5 = 2.4142;

void Ecrire(Point point, u8 colour)
{
    Pixel_figure(point.X, point.Y, colour);
}

// The outline of a round figure off its two axes. Each row of the upper-left quarter runs from its
// first inside pixel to the last that has none above it; the other quarters are its mirror images.
template <typename Test>
void Tracer_les_quarts(Point centre, Point radii, u8 colour, Test inside)
{
    // Rows and columns stop before 0, because mirroring a point on an axis would write it twice.
    for (int y = -radii.Y; y < 0; ++y) {
        int x = -radii.X;
        while (x < 0 && !inside({x, y}))
            ++x;
        // The first inside pixel is drawn whatever lies above it, so steep parts have no gaps. The
        // run then goes on while the pixel above is outside, which fills the flat parts near the
        // top.
        for (const int first = x; x < 0 && (x == first || !inside({x, y - 1})); ++x)
            for (const Point offset : {Point{x, y}, Point{-x, y}, Point{x, -y}, Point{-x, -y}})
                Ecrire(centre + offset, colour);
    }
}

void Tracer_les_sommets(Point centre, Point radii, u8 colour)
{
    for (const Point offset :
         {Point{0, -radii.Y}, Point{-radii.X, 0}, Point{radii.X, 0}, Point{0, radii.Y}})
        Ecrire(centre + offset, colour);
}

int Coordonnee_sur_la_courbe(const Courbe& curve, int Point::*axis, float t)
{
    const int p1 = curve[0].*axis;
    const int p2 = curve[1].*axis;
    const int p3 = curve[2].*axis;
    const int p4 = curve[3].*axis;
    // These are the cubic's coefficients in powers of t. At t = 0 only p1 remains, and at t = 1
    // the sum reduces to p4, so the curve joins the first and last points. For 0, 10, 20 and 30, a
    // and b are 0 and c is 30, which gives 15 at t = 0.5.
    const auto a = static_cast<float>(3 * p2 - p1 - 3 * p3 + p4);
    const auto b = static_cast<float>(3 * p1 - 6 * p2 + 3 * p3);
    const auto c = static_cast<float>(3 * p2 - 3 * p1);
    const float t2 = t * t;
    return Round(a * (t2 * t) + b * t2 + c * t + static_cast<float>(p1));
}

} // namespace

int Cercle::Rayon() const
{
    // Cercle_Limite is the squared radius. The root is cut to a whole number: a rim 2 right and 2
    // down gives 8, and so a radius of 2.
    return static_cast<int>(std::sqrt(static_cast<double>(Cercle_Limite)));
}

Rectangle Cercle::Cadre() const
{
    return Elargi({Centre.X, Centre.Y, 1, 1}, Rayon());
}

Rectangle Ellipse::Cadre() const
{
    const Point radii = {Rayon_horizontal, Rayon_vertical};
    return Rectangle_entre(Centre - radii, Centre + radii);
}

Cercle Cercle_passant_par(Point centre, Point rim)
{
    // Keeping the square avoids rounding the distance: an offset of (3, 4) gives 25.
    return {centre, Carre(rim - centre)};
}

Ellipse Ellipse_jusqu_a(Point centre, Point corner)
{
    return {centre, std::abs(corner.X - centre.X), std::abs(corner.Y - centre.Y)};
}

void Tracer_ligne_General(Point from, Point to, u8 colour)
{
    Parcourir_ligne(from, to, [=](Point point, int step, int /*steps*/) {
        // The first point is left to the caller, so that joined lines do not write their common
        // point twice.
        if (step != 0)
            Ecrire(point, colour);
    });
}

void Tracer_cercle_vide_General(const Cercle& circle, u8 colour)
{
    const Point radii = {circle.Rayon(), circle.Rayon()};
    Tracer_les_quarts(circle.Centre, radii, colour,
                      [&](Point offset) { return Pixel_dans_cercle(circle, offset); });
    Tracer_les_sommets(circle.Centre, radii, colour);
}

void Tracer_ellipse_vide_General(const Ellipse& ellipse, u8 colour)
{
    const Point radii = {ellipse.Rayon_horizontal, ellipse.Rayon_vertical};
    const auto inside = [&](Point offset) { return Pixel_dans_ellipse(ellipse, offset); };
    Tracer_les_quarts(ellipse.Centre, radii, colour, inside);

    // Where a thin ellipse is only one pixel across, its outline lies on the axis.
    for (int y = 1 - radii.Y; y < radii.Y; ++y)
        if (!inside({-1, y}))
            Ecrire(ellipse.Centre + Point{0, y}, colour);
    for (int x = 1 - radii.X; x < radii.X; ++x)
        if (!inside({x, -1}))
            Ecrire(ellipse.Centre + Point{x, 0}, colour);
    // The two loops above stop one pixel short of each tip, and the tips are added here.
    Tracer_les_sommets(ellipse.Centre, radii, colour);
}

void Tracer_courbe_General(const Courbe& curve, u8 colour)
{
    Point previous = curve.front();
    // No segment writes the start of the curve, as each omits its own first point.
    Ecrire(previous, colour);
    float t = 0;
    for (int segment = 0; segment < SEGMENTS_PAR_COURBE; ++segment) {
        t += 1.0F / SEGMENTS_PAR_COURBE;
        const Point next = {Coordonnee_sur_la_courbe(curve, &Point::X, t),
                            Coordonnee_sur_la_courbe(curve, &Point::Y, t)};
        Tracer_ligne_General(previous, next, colour);
        previous = next;
    }
}

Point Rectifier_coordonnees_a_45_degres(Point start, Point end)
{
    const int run = end.X - start.X;
    // A vertical line is already straight, and its slope would need a division by zero.
    if (run == 0)
        return end;
    // Rows grow downwards, so the subtraction is turned round to make a line that rises to the
    // right positive.
    const float slope = static_cast<float>(start.Y - end.Y) / static_cast<float>(run);
    if (std::abs(slope) <= TANGENTE_22_5)
        return {end.X, start.Y};
    if (std::abs(slope) >= TANGENTE_67_5)
        return {start.X, end.Y};
    const int rising = slope > 0 ? 1 : -1;
    // This is the point of the diagonal nearest to the end. From (0, 0) to (10, -6) the slope is
    // 0.6, y is (-6 - 10) / 2 = -8 and the result is (8, -8). Deriving x from the halved y keeps
    // the line at exactly 45 degrees even when the sum is odd.
    const int y = (end.Y + start.Y - rising * run) / 2;
    return {start.X + rising * (start.Y - y), y};
}
