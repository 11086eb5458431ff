// What the formats have in common in going through a picture's rows.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>

constexpr i64 Arrondi_au_mot(i64 bytes)
{
    return bytes + bytes % 2;
}

// Reads `count` unpacked rows of `size` bytes, and hands each over with its rank in the file. False
// when the file ends first.
[[nodiscard]] bool Lire_lignes(FILE* file, int count, std::size_t size,
                               const std::function<void(int, std::span<const u8>)>& take_row);

// Gives the packer each row from the top, with a 0 after it when the width is odd.
void Ecrire_lignes_paires(FILE* file, const Image_a_sauver& picture,
                          void (*pack)(FILE*, std::span<const u8>));

// How many times the first byte comes in a row, up to `longest`.
inline std::size_t Longueur_de_suite(std::span<const u8> bytes, std::size_t longest)
{
    const std::size_t limit = std::min(bytes.size(), longest);
    std::size_t length = 1;
    while (length < limit && bytes[length] == bytes[0])
        ++length;
    return length;
}
