// Turning points around the origin, for the brush's rotation and its outline.
#pragma once

#include "common/geometry.hpp"
#include "common/numbers.hpp"

// Anticlockwise on the screen, where Y grows downwards.
inline Point Transformer_point(Point point, float cosine, float sine)
{
    const auto x = static_cast<float>(point.X);
    const auto y = static_cast<float>(point.Y);
    return {Round(x * cosine + y * sine), Round(y * cosine - x * sine)};
}
