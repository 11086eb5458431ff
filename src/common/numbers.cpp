/*
 * Fits decimal numbers to a fixed width and rounds floats.
 */
#include "common/numbers.hpp"

#include <cmath>

std::string Num2str(u32 value, int length)
{
    // Padding by the full length keeps the subtraction below from going negative: 1234 in 3 gives
    // "234".
    const std::string padded = std::string(length, ' ') + std::to_string(value);
    return padded.substr(padded.size() - length);
}

int Round(float value)
{
    return static_cast<int>(std::lround(value));
}
