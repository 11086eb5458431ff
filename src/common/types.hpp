// The fixed-width integers of file layouts and pixel buffers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using i64 = std::int64_t;

constexpr int NB_COULEURS = 256;

// One byte for each palette entry: a conversion table, or a set of tagged colours.
using Table_de_couleurs = std::array<u8, NB_COULEURS>;

// The conversion table that changes nothing.
constexpr Table_de_couleurs Table_identite()
{
    Table_de_couleurs table{};
    for (int colour = 0; colour < NB_COULEURS; ++colour)
        table[colour] = static_cast<u8>(colour);
    return table;
}

constexpr Table_de_couleurs Table_remplie(u8 value)
{
    Table_de_couleurs table{};
    table.fill(value);
    return table;
}
