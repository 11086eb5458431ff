/*
 * Unpacks and packs PCX lines one at a time; the decoder keeps an unfinished run between calls, so
 * one object must read a picture's lines in order.
 */
#include "picture_files/formats/pcx_runs.hpp"

#include "common/byte_io.hpp"
#include "picture_files/formats/rows.hpp"

#include <algorithm>

namespace {

constexpr u8 MARQUE_DE_SUITE = 192;
constexpr std::size_t LONGUEUR_MAX = 63;

} // namespace

bool Decodeur_PCX::Lire_ligne(FILE* file, std::span<u8> line)
{
    auto next = line.begin();
    while (true) {
        // A run of 10 with 4 pixels to go fills those 4 and leaves 6 for the next call.
        const std::size_t count = std::min<std::size_t>(left, line.end() - next);
        next = std::fill_n(next, count, value);
        left -= count;

        u8 byte = 0;
        for (;; *next++ = byte) {
            if (next == line.end())
                return true;
            if (!read_byte(file, byte))
                return false;
            if (byte >= MARQUE_DE_SUITE)
                break;
        }
        left = byte - MARQUE_DE_SUITE;
        if (!read_byte(file, value))
            return false;
    }
}

void Coder_ligne_PCX(FILE* file, std::span<const u8> line)
{
    while (!line.empty()) {
        const std::size_t length = Longueur_de_suite(line, LONGUEUR_MAX);
        // A lone 200 goes out as 193, 200, since a reader would take a bare 200 for a run of 8.
        if (length > 1 || line[0] >= MARQUE_DE_SUITE)
            write_byte(file, MARQUE_DE_SUITE + length);
        write_byte(file, line[0]);
        line = line.subspan(length);
    }
}
