/*
 * Decodes a BMP by reading its header, refusing depth and compression pairs it has no code for,
 * then taking one of two paths. Up to 8 bits, a palette is read and the pixels are indices, in
 * plain rows or in runs; above that, masks cut each pixel into colour components. Both paths read
 * in the order of the file, move to the pixels, and open the preview before they send anything to
 * the sinks. Saving writes plain 8-bit rows, bottom row first, after a full palette.
 */
#include "picture_files/formats/bmp.hpp"

#include "common/byte_io.hpp"
#include "common/numbers.hpp"
#include "core/state/picture.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/formats/packed_pixels.hpp"
#include "picture_files/formats/rows.hpp"
#include "picture_files/formats/signature.hpp"
#include "picture_files/sinks.hpp"

#include <bit>
#include <cstdlib>

namespace {

constexpr std::string_view SIGNATURE = "BM";
constexpr u32 TAILLE_ENTETE_DE_FICHIER = 14;
constexpr u32 TAILLE_ENTETE_D_IMAGE = 40;
constexpr u32 TAILLE_COULEUR = 4;

enum : u32 { SANS_COMPRESSION, SUITES_8_BITS, SUITES_4_BITS, CHAMPS_DE_BITS };

// In run-length data, what follows a count of 0. Any higher value counts literal pixels.
enum : u8 { FIN_DE_LIGNE, FIN_D_IMAGE, SAUT };

// The bits of a pixel that hold its red, green and blue.
using Masques = std::array<u32, 3>;
constexpr Masques MASQUES_16_BITS = {0x7C00, 0x03E0, 0x001F};
constexpr Masques MASQUES_24_BITS = {0xFF0000, 0x00FF00, 0x0000FF};

// Rows are padded to whole 32-bit words: 5 pixels of 8 bits make 40 bits, (40 + 31) / 32 gives 2
// words, so 8 bytes.
u32 Octets_par_ligne(i64 width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}

struct Entete {
    u32 Debut_des_pixels;
    i64 Largeur;
    i64 Hauteur;
    bool De_haut_en_bas;
    u16 Nb_bits;
    u32 Compression;
    u32 Nb_couleurs;

    u32 Taille_de_ligne() const { return Octets_par_ligne(Largeur, Nb_bits); }

    // The picture's row for the file's.
    int Ordonnee(int row) const
    {
        // In a bottom-up file of 10 rows, row 0 of the file is row 9 of the picture.
        return De_haut_en_bas ? row : static_cast<int>(Hauteur) - 1 - row;
    }
};

// On success the file stands after the 54 bytes of both headers, where the masks or the palette
// begin. A header of another size, or a width or height of 0, is refused.
bool Lire_entete(FILE* file, Entete& header)
{
    u16 planes = 0;
    u32 info_size = 0;
    u32 width = 0;
    u32 height = 0;
    const bool whole =
        Lire_signature(file, SIGNATURE) && skip_bytes(file, 8) &&
        read_dword_le(file, header.Debut_des_pixels) && read_dword_le(file, info_size) &&
        read_dword_le(file, width) && read_dword_le(file, height) && read_word_le(file, planes) &&
        read_word_le(file, header.Nb_bits) && read_dword_le(file, header.Compression) &&
        skip_bytes(file, 12) && read_dword_le(file, header.Nb_couleurs) && skip_bytes(file, 4);
    header.Largeur = width;
    // The sign of the height only tells the direction of the rows. Widening to 64 bits before
    // taking the absolute value matters for the lowest 32-bit number, whose magnitude does not fit
    // in 32 signed bits.
    header.Hauteur = std::abs(i64{static_cast<i32>(height)});
    header.De_haut_en_bas = static_cast<i32>(height) < 0;
    return whole && info_size == TAILLE_ENTETE_D_IMAGE && width != 0 && height != 0;
}

// Load_BMP calls this before any pixel code runs, so the readers below can count on a depth that
// suits the compression. Test_BMP does not, so a file can pass the test and still fail to load.
bool Est_decodable(const Entete& header)
{
    const int bits = header.Nb_bits;
    switch (header.Compression) {
    case SANS_COMPRESSION:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case SUITES_8_BITS: return bits == 8;
    case SUITES_4_BITS: return bits == 4;
    case CHAMPS_DE_BITS: return bits == 16 || bits == 32;
    default: return false;
    }
}

bool Lire_couleurs(FILE* file, const Entete& header)
{
    // A count of 0 stands for the full palette of the depth: 4 bits give 1 << 4, or 16 entries.
    // Only depths up to 8 reach this line, so the shift gives 256 at most.
    const u32 count = header.Nb_couleurs != 0 ? header.Nb_couleurs : 1U << header.Nb_bits;
    if (count > NB_COULEURS)
        return false;
    // Comes after the check of the count, so an oversized palette is refused before the current
    // one is touched.
    Effacer_palette_si_demande();
    for (u32 entry = 0; entry < count; ++entry) {
        std::array<u8, TAILLE_COULEUR> bgr{};
        if (!read_bytes(file, bgr.data(), bgr.size()))
            return false;
        // An entry is stored as blue, green, red and an unused byte, hence the reversed indices.
        Donner_couleur(entry, Couleur_256_vers_64({bgr[2], bgr[1], bgr[0]}));
    }
    return true;
}

bool Lire_masques(FILE* file, const Entete& header, Masques& masks)
{
    // Bit fields overwrite these defaults with the three masks that follow the header. Plain
    // 32-bit pixels use the 24-bit masks, which ignore their top byte.
    masks = header.Nb_bits == 16 ? MASQUES_16_BITS : MASQUES_24_BITS;
    return header.Compression != CHAMPS_DE_BITS ||
           (read_dword_le(file, masks[0]) && read_dword_le(file, masks[1]) &&
            read_dword_le(file, masks[2]));
}

// Some writers leave nonsense in the offset; their pixels follow at once.
bool Aller_aux_pixels(FILE* file, const Entete& header)
{
    // After a full palette the file stands at 54 + 1024 = 1078, so an offset of 1078 gives a gap
    // of 0. An offset that points back into the palette gives a negative gap, and reading goes on
    // from where it stands.
    const i64 gap = header.Debut_des_pixels - ftello(file);
    return gap <= 0 || header.Debut_des_pixels >= filelength(file) || skip_bytes(file, gap);
}

bool Lire_lignes_indexees(FILE* file, const Entete& header)
{
    std::vector<u8> pixels(header.Largeur);
    const auto send = [&](int row, std::span<const u8> bytes) {
        Deballer_pixels(bytes, header.Nb_bits, pixels);
        Ligne_de_chargement(header.Ordonnee(row), pixels);
    };
    return Lire_lignes(file, header.Hauteur, header.Taille_de_ligne(), send);
}

// The bits under the mask, stretched to 0..255.
u8 Composante(u32 pixel, u32 mask)
{
    // An empty mask would lead to a shift by 32 and a division by 0 below.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const u64 value = (pixel & mask) >> shift;
    const u32 highest = mask >> shift;
    // A 5-bit component of 16 becomes 16 * 255 / 31 = 131, and 31 becomes 255. The 64-bit value
    // keeps the product from overflowing under a wide mask.
    return highest == UINT8_MAX ? value : value * UINT8_MAX / highest;
}

bool Lire_lignes_en_couleurs(FILE* file, const Entete& header, const Masques& masks)
{
    const int pixel_size = header.Nb_bits / 8;
    const auto send = [&](int row, std::span<const u8> bytes) {
        for (int x = 0; x < header.Largeur; ++x) {
            u32 pixel = 0;
            // Pixels are little-endian, so the last byte goes in first: 0x33, 0x22, 0x11 make
            // 0x112233, whose red is 0x11 under the 24-bit masks.
            for (int byte = pixel_size - 1; byte >= 0; --byte)
                pixel = pixel << 8 | bytes[x * pixel_size + byte];
            Pixel_Chargement_24b(x, header.Ordonnee(row),
                                 {Composante(pixel, masks[0]), Composante(pixel, masks[1]),
                                  Composante(pixel, masks[2])});
        }
    };
    return Lire_lignes(file, header.Hauteur, header.Taille_de_ligne(), send);
}

// The pixels of one run: `count` from the byte `value`, or else `value` literal ones.
bool Lire_suite(FILE* file, int bits, u8 count, u8 value, std::vector<u8>& pixels)
{
    // Literal pixels are padded to 16 bits, so 255 of them at 8 bits take 256 bytes, the most that
    // is ever read here. A run repeats its byte through the whole buffer; at 4 bits its two halves
    // then alternate, so 3 pixels of 0x12 give 1, 2, 1.
    std::array<u8, UINT8_MAX + 1> bytes{};
    pixels.resize(count != 0 ? count : value);
    if (count != 0)
        bytes.fill(value);
    else if (!read_bytes(file, bytes.data(), Round_div_max(value * bits, 16) * sizeof(u16)))
        return false;
    Deballer_pixels(bytes, bits, pixels);
    return true;
}

// Reads pairs of bytes until the mark that ends the image. The position counts rows as the file
// does, and Ordonnee turns them over only when a pixel is sent.
bool Lire_suites(FILE* file, const Entete& header)
{
    Point position;
    std::vector<u8> pixels;
    for (u8 count = 0, value = 0; read_byte(file, count) && read_byte(file, value);) {
        if (count != 0 || value > SAUT) {
            if (!Lire_suite(file, header.Nb_bits, count, value, pixels))
                return false;
            for (const u8 colour : pixels)
                Pixel_de_chargement(position.X++, header.Ordonnee(position.Y), colour);
        } else if (value == FIN_DE_LIGNE) {
            position = {0, position.Y + 1};
        } else if (value == FIN_D_IMAGE) {
            return true;
        } else {
            u8 across = 0;
            u8 rows = 0;
            if (!read_byte(file, across) || !read_byte(file, rows))
                return false;
            // A jump moves relative to the current position, and the pixels it passes over are not
            // sent.
            position = position + Point{across, rows};
        }
        // Outside is outside: going no further keeps a long file from overflowing the position.
        position = {Min(position.X, COTE_MAX_IMAGE), Min(position.Y, COTE_MAX_IMAGE)};
    }
    // Data that stops before the end mark counts as a failure, even though the pixels decoded so
    // far have been sent.
    return false;
}

bool Lire_image_indexee(FILE* file, const Entete& header)
{
    // Both readers take the same arguments and start at the first byte of pixel data, so only this
    // choice tells plain rows from runs.
    const auto read = header.Compression == SANS_COMPRESSION ? Lire_lignes_indexees : Lire_suites;
    return Lire_couleurs(file, header) && Aller_aux_pixels(file, header) &&
           Initialiser_preview(header.Largeur, header.Hauteur) && read(file, header);
}

bool Lire_image_en_couleurs(FILE* file, const Entete& header)
{
    Masques masks{};
    return Lire_masques(file, header, masks) && Aller_aux_pixels(file, header) &&
           Initialiser_preview(header.Largeur, header.Hauteur, FORMAT_24B) &&
           Lire_lignes_en_couleurs(file, header, masks);
}

void Ecrire_entete(FILE* file, u32 width, u32 height)
{
    constexpr u32 pixels_start =
        TAILLE_ENTETE_DE_FICHIER + TAILLE_ENTETE_D_IMAGE + NB_COULEURS * TAILLE_COULEUR;
    // A colour count of 0 means all 256 at this depth, the same rule that Lire_couleurs applies.
    constexpr std::array<u8, 20> optional_fields{}; // data size, resolutions, colour counts
    Ecrire_signature(file, SIGNATURE);
    // The size of the whole file: a picture of 5 by 2 takes 1078 + 2 * 8 = 1094 bytes.
    write_dword_le(file, pixels_start + height * Octets_par_ligne(width, 8));
    write_dword_le(file, 0); // reserved
    write_dword_le(file, pixels_start);
    write_dword_le(file, TAILLE_ENTETE_D_IMAGE);
    write_dword_le(file, width);
    write_dword_le(file, height);
    write_word_le(file, 1); // planes
    write_word_le(file, 8); // bits for each pixel
    write_dword_le(file, SANS_COMPRESSION);
    write_bytes(file, optional_fields.data(), optional_fields.size());
}

void Ecrire_couleurs(FILE* file)
{
    // The conversion works on a copy, so the palette in use keeps its own scale.
    Fiche_palette palette = Principal_Palette;
    Palette_64_to_256(palette);
    // Written low byte first, this gives blue, green, red and 0, the order that Lire_couleurs
    // reads.
    for (const Fiche_couleur& colour : palette)
        write_dword_le(file, colour.Rouge << 16 | colour.Vert << 8 | colour.Bleu);
}

} // namespace

bool Test_BMP(FILE* file)
{
    Entete header{};
    return Lire_entete(file, header);
}

bool Load_BMP(FILE* file)
{
    Entete header{};
    if (!Lire_entete(file, header) || !Est_decodable(header))
        return false;
    return header.Nb_bits <= 8 ? Lire_image_indexee(file, header)
                               : Lire_image_en_couleurs(file, header);
}

bool Save_BMP(FILE* file, const Image_a_sauver& picture)
{
    // Rows end on a multiple of 4 bytes, so at most 3 are missing.
    constexpr std::array<u8, 3> padding{};
    Ecrire_entete(file, picture.Largeur, picture.Hauteur);
    Ecrire_couleurs(file);
    // The header holds a positive height, which declares the rows bottom-up.
    for (int y = picture.Hauteur - 1; y >= 0; --y) {
        write_bytes(file, picture.Ligne(y).data(), picture.Largeur);
        write_bytes(file, padding.data(), Octets_par_ligne(picture.Largeur, 8) - picture.Largeur);
    }
    return true;
}
