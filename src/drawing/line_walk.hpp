// The pixels of a straight line.
#pragma once

#include "common/geometry.hpp"
#include "common/numbers.hpp"

#include <cstdlib>

// Calls visit(point, step, steps) for each of them, from step 0 at `from` to `steps` at `to`.
template <typename Visitor>
void Parcourir_ligne(Point from, Point to, Visitor visit)
{
    const int width = std::abs(to.X - from.X);
    const int height = std::abs(to.Y - from.Y);
    const Point across = {from.X < to.X ? 1 : -1, 0};
    const Point down = {0, from.Y < to.Y ? 1 : -1};
    const bool steep = height > width;
    const int steps = Max(width, height);

    Point point = from;
    int error = steps / 2;
    for (int step = 0; step <= steps; ++step) {
        visit(point, step, steps);
        point = point + (steep ? down : across);
        error += Min(width, height);
        if (error >= steps) {
            error -= steps;
            point = point + (steep ? across : down);
        }
    }
}
