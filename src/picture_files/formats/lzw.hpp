// The LZW code of GIF: codes of up to 12 bits, lowest bit first, in blocks of up to 255 bytes.
#pragma once

#include "common/types.hpp"

#include <cstdio>
#include <functional>
#include <span>

constexpr int LZW_BITS_MAX = 12;
constexpr int LZW_NB_CODES = 1 << LZW_BITS_MAX;
constexpr int LZW_TAILLE_DE_BLOC = 255;

// The bits of a colour's code; all codes begin one bit wider.
constexpr bool Taille_de_code_valide(int code_size)
{
    return code_size >= 1 && code_size < LZW_BITS_MAX;
}
constexpr int LZW_TAILLE_DE_CODE_ECRITE = 8;

// Takes a row, or the beginning of the one in which the stream ends. False stops the decoder.
using Preneur_de_ligne = std::function<bool(std::span<const u8>)>;

// Hands the pixels over in rows of `width`. False on a code that means nothing, at the end of the
// file, or when a whole row is refused.
[[nodiscard]] bool Decoder_LZW(FILE* file, int code_size, std::size_t width,
                               const Preneur_de_ligne& take_row);

// Writes the blocks for one pixel or more, and the empty block that ends them.
void Encoder_LZW(FILE* file, std::span<const u8> pixels);
