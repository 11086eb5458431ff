/*
 * Draws lines, circles, ellipses and curves through a replaced pixel function that notes the
 * points instead of painting them. The points are compared as lists where their order matters, or
 * turned into rows of text where the shape does. Other tests call the geometry directly, with
 * coordinates large enough to exceed 32 bits when squared and added.
 */
#include "drawing/figure_outlines.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Points = std::vector<Point>;
using Lignes = std::vector<std::string>;

// Shared by the tests because the pixel function captures nothing and needs somewhere to put its
// points.
Points written;

// Runs one drawing and returns a copy of its points in drawing order, repeats included. The list
// is emptied first, so drawings do not mix.
template <typename Tracer>
Points Points_de(Tracer trace)
{
    written.clear();
    Pixel_figure = [](int x, int y, u8 /*colour*/) { written.push_back({x, y}); };
    trace();
    return written;
}

// A point outside the box throws.
Lignes En_lignes(const Points& points, Rectangle box)
{
    Lignes rows(box.Hauteur, std::string(box.Largeur, '.'));
    // A point above or to the left gives a negative difference, which becomes a huge unsigned
    // index and is refused by at() like one that is too large.
    for (const Point point : points)
        rows.at(point.Y - box.Y).at(point.X - box.X) = '#';
    return rows;
}

Lignes Contour(const Cercle& circle)
{
    // The box comes from the circle itself, so an outline larger than its own frame throws, and a
    // smaller one leaves blank rows or columns.
    return En_lignes(Points_de([&] { Tracer_cercle_vide_General(circle, 1); }), circle.Cadre());
}

Lignes Contour(const Ellipse& ellipse)
{
    return En_lignes(Points_de([&] { Tracer_ellipse_vide_General(ellipse, 1); }), ellipse.Cadre());
}

TEST(FigureOutlines, ALineLeavesOutItsStart)
{
    struct Case {
        Point end;
        Points expected;
    };
    // For {5, 2} the exact heights are 0.4, 0.8, 1.2, 1.6 and 2, rounded to 0, 1, 1, 2 and 2. A
    // line to its own start has no points.
    for (const Case& test :
         {Case{{0, 0}, {}}, Case{{0, -1}, {{0, -1}}}, Case{{-3, 3}, {{-1, 1}, {-2, 2}, {-3, 3}}},
          Case{{5, 2}, {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
          Case{{-1, -4}, {{0, -1}, {-1, -2}, {-1, -3}, {-1, -4}}}})
        EXPECT_EQ(Points_de([&] { Tracer_ligne_General({}, test.end, 1); }), test.expected);
}

TEST(FigureOutlines, ACircleGoesByItsSquaredRadius)
{
    EXPECT_EQ(Contour(Cercle{{-5, 7}, 0}), Lignes{"#"});
    EXPECT_EQ(Contour(Cercle{{-5, 7}, 1}), (Lignes{".#.", "#.#", ".#."}));
    EXPECT_EQ(Contour(Cercle{{-5, 7}, 2}), (Lignes{"###", "#.#", "###"}));
    // The second number is the radius squared. With 10, the point (3, 1) is inside as 9 + 1 = 10,
    // while (3, 2) gives 13 and is out. The box reaches 3 pixels from the centre.
    EXPECT_EQ(Contour(Cercle{{-5, 7}, 10}), (Lignes{"..###..", //
                                                    ".#...#.", //
                                                    "#.....#", //
                                                    "#.....#", //
                                                    "#.....#", //
                                                    ".#...#.", //
                                                    "..###.."}));
}

TEST(FigureOutlines, AnEllipseStaysClosedHoweverThin)
{
    EXPECT_EQ(Contour(Ellipse{{}, 0, 0}), Lignes{"#"});
    EXPECT_EQ(Contour(Ellipse{{}, 3, 0}), Lignes{"#######"});
    // Five rows of one pixel each: a zero radius leaves a plain line, not a gap.
    EXPECT_EQ(Contour(Ellipse{{}, 0, 2}), Lignes(5, "#"));
    EXPECT_EQ(Contour(Ellipse{{}, 4, 2}), (Lignes{".#######.", //
                                                  "#.......#", //
                                                  "#.......#", //
                                                  "#.......#", //
                                                  ".#######."}));
}

TEST(FigureOutlines, TheLargestFiguresDoNotOverflow)
{
    const Ellipse ellipse = Ellipse_jusqu_a({}, {32767, 32767});
    EXPECT_TRUE(Pixel_dans_ellipse(ellipse, {23170, 23170}));
    EXPECT_FALSE(Pixel_dans_ellipse(ellipse, {32767, 32767}));
    // Both differences are 32867, and the sum of their squares, 2160479378, no longer fits a
    // signed 32-bit integer. Its root is 46480.96, cut to 46480.
    EXPECT_EQ(Cercle_passant_par({-100, -100}, {32767, 32767}).Rayon(), 46480);
}

TEST(FigureOutlines, ACurveIsAnUnbrokenPathBetweenItsEnds)
{
    const Courbe arch = {{{0, 80}, {0, 0}, {80, 0}, {80, 80}}};
    const Points path = Points_de([&] { Tracer_courbe_General(arch, 1); });
    EXPECT_EQ(path.front(), arch.front());
    EXPECT_EQ(path.back(), arch.back());
    // The middle of the curve is at x = (3 * 80 + 80) / 8 = 40 and y = (80 + 80) / 8 = 20. Finding
    // it once shows that it is neither missed nor drawn twice.
    EXPECT_EQ(std::count(path.begin(), path.end(), Point{40, 20}), 1);
    for (std::size_t index = 1; index < path.size(); ++index) {
        const Point step = path[index] - path[index - 1];
        // A larger step would be a hole, and 0 a repeated point.
        EXPECT_EQ(std::max(std::abs(step.X), std::abs(step.Y)), 1) << index;
    }
}

TEST(FigureOutlines, SnappingGoesToTheNearestOfEightDirections)
{
    // From {10, 10}, the end {20, 7} is 10 across and 3 up, near enough to the horizontal to keep
    // its x. {20, 4} is 10 across and 6 up, so it goes to the diagonal with the mean, 8: {18, 2}.
    const std::vector<std::pair<Point, Point>> cases = {
        {{20, 7}, {20, 10}}, {{20, 4}, {18, 2}}, {{20, 16}, {18, 18}}, {{20, 0}, {20, 0}},
        {{13, 0}, {10, 0}},  {{10, 3}, {10, 3}}, {{0, 16}, {2, 18}},   {{0, 4}, {2, 2}}};
    for (const auto& [end, snapped] : cases)
        EXPECT_EQ(Rectifier_coordonnees_a_45_degres({10, 10}, end), snapped)
            << end.X << ", " << end.Y;
}

} // namespace
