// Fixed-width reads and writes in a stated byte order. Each returns false on a short transfer.
#pragma once

#include "common/types.hpp"

#include <cstdio>
#include <memory>
#include <string>

struct Fermeture_de_fichier {
    void operator()(FILE* file) const { std::fclose(file); }
};

// An open file that closes itself. Files are written through Remplacer_fichier instead.
using Fichier = std::unique_ptr<FILE, Fermeture_de_fichier>;

// Opens a regular file for binary reading; empty on failure. A pipe or a device is refused, since
// reading it could block for ever.
Fichier Ouvrir_en_lecture(const std::string& path);

// The size in bytes of an open file.
i64 filelength(FILE* file);

[[nodiscard]] inline bool read_byte(FILE* file, u8& value)
{
    const int byte = getc_unlocked(file);
    value = static_cast<u8>(byte);
    return byte != EOF;
}

[[nodiscard]] bool read_bytes(FILE* file, void* buffer, std::size_t count);
[[nodiscard]] bool read_word_le(FILE* file, u16& value);
[[nodiscard]] bool read_word_be(FILE* file, u16& value);
[[nodiscard]] bool read_dword_le(FILE* file, u32& value);
[[nodiscard]] bool read_dword_be(FILE* file, u32& value);

// Moves forward by `count` bytes; false when that passes the end of the file.
[[nodiscard]] bool skip_bytes(FILE* file, i64 count);

bool write_byte(FILE* file, u8 value);
bool write_bytes(FILE* file, const void* buffer, std::size_t count);
bool write_word_le(FILE* file, u16 value);
bool write_word_be(FILE* file, u16 value);
bool write_dword_le(FILE* file, u32 value);
bool write_dword_be(FILE* file, u32 value);
