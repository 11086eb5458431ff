// Rounding and number formatting.
#pragma once

#include "common/types.hpp"

#include <string>

// The value in decimal, right-aligned in exactly `length` characters. Digits that do not fit are
// dropped from the front.
std::string Num2str(u32 value, int length);

// The nearest integer; halves go away from zero.
int Round(float value);

// The quotient, truncated.
constexpr u32 Round_div(u32 dividend, u32 divisor)
{
    return dividend / divisor;
}

// The truncated quotient, plus one when there is a remainder.
constexpr int Round_div_max(int dividend, int divisor)
{
    return dividend / divisor + (dividend % divisor != 0 ? 1 : 0);
}

// The remainder in 0..divisor - 1, for a negative value too.
constexpr int Modulo(int value, int divisor)
{
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// 0 <= value < count, in one comparison: this is asked several times for every pixel drawn.
constexpr bool Est_un_indice(int value, int count)
{
    return static_cast<unsigned>(value) < static_cast<unsigned>(count);
}

constexpr int Min(int a, int b)
{
    return a < b ? a : b;
}

constexpr int Max(int a, int b)
{
    return a > b ? a : b;
}
