/*
 * Walks a picture's rows for the formats through one buffer per call, which each row overwrites,
 * so a callback must not keep the span it is given.
 */
#include "picture_files/formats/rows.hpp"

#include "common/byte_io.hpp"

#include <vector>

bool Lire_lignes(FILE* file, int count, std::size_t size,
                 const std::function<void(int, std::span<const u8>)>& take_row)
{
    std::vector<u8> bytes(size);
    for (int row = 0; row < count; ++row) {
        if (!read_bytes(file, bytes.data(), size))
            return false;
        take_row(row, bytes);
    }
    return true;
}

void Ecrire_lignes_paires(FILE* file, const Image_a_sauver& picture,
                          void (*pack)(FILE*, std::span<const u8>))
{
    // Zeroed once, and the copies stop short of the padding: a width of 5 gives 6 bytes, the last
    // still 0.
    std::vector<u8> line(Arrondi_au_mot(picture.Largeur));
    for (int y = 0; y < picture.Hauteur; ++y) {
        std::copy_n(picture.Ligne(y).begin(), picture.Largeur, line.begin());
        pack(file, line);
    }
}
