/*
 * Writes a picture of palette indexes as a true-colour PNG. Encoder_PNG turns the pixels into rows
 * of colour bytes, Emballer wraps them in a zlib stream without compressing, and Ajouter_bloc
 * frames each chunk with its length and checksum. Two checksums are involved: Adler-32 over the
 * raw rows inside the stream, and CRC-32 over each chunk outside it.
 */
#include "png.hpp"

#include <string_view>

namespace {

constexpr u8 BITS_PAR_COMPOSANTE = 8;
constexpr u8 TYPE_RVB = 2;
constexpr u8 SANS_FILTRE = 0;
constexpr std::size_t BLOC_MAXIMAL = 0xFFFF;

// Most significant byte first, as PNG and the zlib checksum want it; the lengths of stored blocks
// go the other way.
void Ajouter_mot_long(Octets& output, u32 value)
{
    for (const int shift : {24, 16, 8, 0})
        output.push_back(static_cast<u8>(value >> shift));
}

u32 Somme_CRC(const Octets& bytes)
{
    constexpr u32 POLYNOMIAL = 0xEDB88320;
    u32 crc = ~0U;
    for (const u8 byte : bytes) {
        crc ^= byte;
        // Works from the lowest bit up, which is why the polynomial is in its bit-reversed form
        // and the shift goes right.
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? POLYNOMIAL : 0);
    }
    return ~crc;
}

u32 Somme_Adler(const Octets& bytes)
{
    constexpr u32 MODULUS = 65521;
    u32 low = 1;
    u32 high = 0;
    for (const u8 byte : bytes) {
        // Reducing at every byte keeps both sums under 65521, so they cannot overflow and each
        // fits its half of the result.
        low = (low + byte) % MODULUS;
        high = (high + low) % MODULUS;
    }
    return high << 16 | low;
}

// A zlib stream of stored blocks.
Octets Emballer(const Octets& bytes)
{
    Octets stream = {0x78, 0x01};
    for (auto next = bytes.begin(); next != bytes.end();) {
        // A stored block has a 16-bit length. 70000 bytes become one block of 65535 and a last one
        // of 4465.
        const auto size = static_cast<u16>(std::min<std::size_t>(bytes.end() - next, BLOC_MAXIMAL));
        const bool last = next + size == bytes.end();
        // The lowest bit marks the final block; the zeros above it mean a stored block and pad to
        // a whole byte.
        stream.push_back(last);
        // The length, then its complement, each low byte first. The signs promote size to int, and
        // the casts keep the two bytes needed.
        for (const int word : {+size, ~size})
            Ajouter(stream, {static_cast<u8>(word), static_cast<u8>(word >> 8)});
        stream.insert(stream.end(), next, next + size);
        next += size;
    }
    Ajouter_mot_long(stream, Somme_Adler(bytes));
    return stream;
}

void Ajouter_bloc(Octets& output, std::string_view type, const Octets& content)
{
    Octets chunk(type.begin(), type.end());
    Ajouter(chunk, content);
    // The length counts the content alone, while the checksum covers the type as well.
    Ajouter_mot_long(output, content.size());
    Ajouter(output, chunk);
    Ajouter_mot_long(output, Somme_CRC(chunk));
}

} // namespace

Octets Encoder_PNG(const Dessin& picture, const std::vector<Couleur_PNG>& colours)
{
    Octets header;
    Ajouter_mot_long(header, picture.Largeur);
    Ajouter_mot_long(header, picture.Hauteur);
    Ajouter(header, {BITS_PAR_COMPOSANTE, TYPE_RVB, 0, 0, 0});

    Octets rows;
    for (int y = 0; y < picture.Hauteur; ++y) {
        rows.push_back(SANS_FILTRE);
        for (int x = 0; x < picture.Largeur; ++x)
            for (const u8 component : colours.at(picture.Lire(x, y)))
                rows.push_back(component);
    }

    Octets file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Ajouter_bloc(file, "IHDR", header);
    Ajouter_bloc(file, "IDAT", Emballer(rows));
    Ajouter_bloc(file, "IEND", {});
    return file;
}
