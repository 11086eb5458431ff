// PackBits, which IFF calls ByteRun1. A header n below 128 is followed by n + 1 bytes; one above
// 128 by a byte that stands for 257 - n of them; 128 by nothing.
#pragma once

#include "common/types.hpp"

#include <cstdio>
#include <span>

// Reads blocks until `bytes` is full, and returns how many bytes they stood for: fewer than asked
// when the file ends first, more when the last block had to be cut.
[[nodiscard]] std::size_t Decompresser_PackBits(FILE* file, std::span<u8> bytes);

// Writes whole blocks. At worst they take one more byte for each 128, or part of 128.
void Compresser_PackBits(FILE* file, std::span<const u8> bytes);
