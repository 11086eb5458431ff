// The run-length code of PCX: a byte below 192 stands for itself, and 192 + n is followed by a byte
// that stands for n of them.
#pragma once

#include "common/types.hpp"

#include <cstdio>
#include <span>

class Decodeur_PCX {
public:
    // Fills the line, beginning with what the last run had left; false when the file ends first.
    [[nodiscard]] bool Lire_ligne(FILE* file, std::span<u8> line);

    // Whether the last run went past the end of its line.
    bool Deborde() const { return left != 0; }

private:
    u8 value = 0;
    std::size_t left = 0;
};

void Coder_ligne_PCX(FILE* file, std::span<const u8> line);
