/*
 * Reads and writes PKM in one pass: header, palette, field block, then pixels. The two marker
 * bytes in the header govern the pixels: a byte that equals neither is a pixel, and one that
 * equals either opens a run. Save_PKM therefore chooses the markers from the whole picture before
 * it writes anything. The fields go straight to and from global state: the screen size read lands
 * in Ecran_original_X and Ecran_original_Y, while the one written comes from Largeur_ecran and
 * Hauteur_ecran.
 */
#include "picture_files/formats/pkm.hpp"

#include "common/byte_io.hpp"
#include "core/state/picture.hpp"
#include "core/state/screen.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/formats/rows.hpp"
#include "picture_files/formats/signature.hpp"
#include "picture_files/sinks.hpp"

#include <algorithm>

namespace {

// The length is given because a view made from the literal alone would stop before the zero byte,
// and three bytes would be compared instead of four.
constexpr std::string_view SIGNATURE = {"PKM\0", 4};
// Signature 4, markers 2, width and height 4, palette 768 and block size 2 make 780.
constexpr int TAILLE_ENTETE = 780; // with the palette and the size of the field block
constexpr int LONGUEUR_MAX_COURTE = 0xFF;
constexpr int LONGUEUR_MAX_LONGUE = 0xFFFF;

enum : u8 { CHAMP_COMMENTAIRE, CHAMP_ECRAN, CHAMP_BACK_COLOR };
constexpr int TAILLE_ENTETE_DE_CHAMP = 2; // its type and its size
constexpr int TAILLE_CHAMP_ECRAN = 4;
constexpr int TAILLE_CHAMP_BACK_COLOR = 1;

struct Marqueurs {
    u8 Recon1; // followed by a colour and a one-byte count
    u8 Recon2; // followed by a colour and a big-endian word
};

struct Entete : Marqueurs {
    u16 Largeur;
    u16 Hauteur;
};

bool Lire_entete(FILE* file, Entete& header)
{
    return Lire_signature(file, SIGNATURE) && read_byte(file, header.Recon1) &&
           read_byte(file, header.Recon2) && read_word_le(file, header.Largeur) &&
           read_word_le(file, header.Hauteur) && header.Largeur != 0 && header.Hauteur != 0;
}

bool Lire_commentaire(FILE* file, int size)
{
    std::string text(size, '\0');
    if (!read_bytes(file, text.data(), text.size()))
        return false;
    // Without a zero byte in the field, find returns npos and the length limit alone cuts the
    // text.
    Principal_Commentaire =
        text.substr(0, std::min<std::size_t>(text.find('\0'), LONGUEUR_COMMENTAIRE));
    return true;
}

bool Lire_taille_d_ecran(FILE* file)
{
    u16 width = 0;
    u16 height = 0;
    const bool whole = read_word_le(file, width) && read_word_le(file, height);
    Ecran_original_X = width;
    Ecran_original_Y = height;
    return whole;
}

bool Lire_champ(FILE* file, u8 type, int size)
{
    // A known field of the wrong size fails the load, while an unknown type is stepped over by its
    // size.
    switch (type) {
    case CHAMP_COMMENTAIRE: return Lire_commentaire(file, size);
    case CHAMP_ECRAN: return size == TAILLE_CHAMP_ECRAN && Lire_taille_d_ecran(file);
    case CHAMP_BACK_COLOR: return size == TAILLE_CHAMP_BACK_COLOR && read_byte(file, Back_color);
    default: return skip_bytes(file, size);
    }
}

bool Lire_champs(FILE* file)
{
    u16 block_size = 0;
    if (!read_word_le(file, block_size))
        return false;
    int left = block_size;
    while (left > 0) {
        u8 type = 0;
        u8 size = 0;
        if (!read_byte(file, type) || !read_byte(file, size) || !Lire_champ(file, type, size))
            return false;
        // A screen field takes 6 bytes of the block and a back colour field 3; a field that runs
        // past the block's end brings this below zero, and the load fails.
        left -= TAILLE_ENTETE_DE_CHAMP + size;
    }
    return left == 0;
}

bool Lire_suite(FILE* file, bool long_run, Flux_de_pixels& pixels)
{
    u8 colour = 0;
    u8 high = 0;
    u8 low = 0;
    if (!read_byte(file, colour) || (long_run && !read_byte(file, high)) || !read_byte(file, low))
        return false;
    // In a short run high is still 0, so the count is low alone; 1 and 44 in a long one make 300.
    pixels.Repeter(colour, high << 8 | low);
    return true;
}

bool Lire_pixels(FILE* file, Entete header)
{
    Flux_de_pixels pixels(header.Largeur, header.Hauteur);
    while (!pixels.Complet()) {
        u8 byte = 0;
        if (!read_byte(file, byte))
            return false;
        if (byte != header.Recon1 && byte != header.Recon2)
            pixels.Ajouter(byte);
        else if (!Lire_suite(file, byte != header.Recon1, pixels))
            return false;
    }
    return true;
}

// The two rarest colours, since a pixel of a marker's colour costs three bytes.
Marqueurs Trouver_recon(std::span<const u8> pixels)
{
    Histogramme counts = Compter_les_couleurs(pixels.data(), pixels.size());
    const auto rarest_from = [&](int first) {
        return static_cast<u8>(std::min_element(counts.begin() + first, counts.end()) -
                               counts.begin());
    };
    // The search starts at 1, so colour 0 is never the short marker.
    const u8 short_marker = rarest_from(1);
    // Raised to the top so that the second search lands on another colour: a picture all in colour
    // 0 gets markers 1 and 2.
    counts[short_marker] = UINT32_MAX;
    return {short_marker, rarest_from(0)};
}

void Ecrire_champs(FILE* file)
{
    const std::string& comment = Principal_Commentaire;
    const std::size_t comment_field = comment.empty() ? 0 : TAILLE_ENTETE_DE_CHAMP + comment.size();
    // The size comes ahead of the fields and counts their type and size bytes: 9 without a
    // comment, 16 with one of 5 characters.
    write_word_le(file, comment_field + TAILLE_ENTETE_DE_CHAMP + TAILLE_CHAMP_ECRAN +
                            TAILLE_ENTETE_DE_CHAMP + TAILLE_CHAMP_BACK_COLOR);
    if (!comment.empty()) {
        write_byte(file, CHAMP_COMMENTAIRE);
        write_byte(file, comment.size());
        write_bytes(file, comment.data(), comment.size());
    }
    write_byte(file, CHAMP_ECRAN);
    write_byte(file, TAILLE_CHAMP_ECRAN);
    write_word_le(file, Largeur_ecran);
    write_word_le(file, Hauteur_ecran);
    write_byte(file, CHAMP_BACK_COLOR);
    write_byte(file, TAILLE_CHAMP_BACK_COLOR);
    write_byte(file, Back_color);
}

void Ecrire_suite(FILE* file, Marqueurs markers, u8 colour, int length)
{
    // A run costs at least three bytes, so one or two pixels go out plain, unless their colour is
    // a marker, which a reader would take for the start of a run.
    if (length <= 2 && colour != markers.Recon1 && colour != markers.Recon2) {
        for (int i = 0; i < length; ++i)
            write_byte(file, colour);
        return;
    }
    const bool long_run = length > LONGUEUR_MAX_COURTE;
    write_byte(file, long_run ? markers.Recon2 : markers.Recon1);
    write_byte(file, colour);
    if (long_run)
        write_word_be(file, length);
    else
        write_byte(file, length);
}

void Ecrire_pixels(FILE* file, Marqueurs markers, std::span<const u8> pixels)
{
    while (!pixels.empty()) {
        // A run of 70000 is cut at 65535, and the next turn writes the other 4465.
        const std::size_t length = Longueur_de_suite(pixels, LONGUEUR_MAX_LONGUE);
        Ecrire_suite(file, markers, pixels[0], static_cast<int>(length));
        pixels = pixels.subspan(length);
    }
}

} // namespace

bool Test_PKM(FILE* file)
{
    Entete header{};
    return filelength(file) >= TAILLE_ENTETE && Lire_entete(file, header);
}

bool Load_PKM(FILE* file)
{
    Entete header{};
    return Lire_entete(file, header) && Lire_palette(file, SUR_6_BITS) && Lire_champs(file) &&
           Initialiser_preview(header.Largeur, header.Hauteur) && Lire_pixels(file, header);
}

bool Save_PKM(FILE* file, const Image_a_sauver& picture)
{
    const Marqueurs markers = Trouver_recon(picture.Tout());
    Ecrire_signature(file, SIGNATURE);
    write_byte(file, markers.Recon1);
    write_byte(file, markers.Recon2);
    write_word_le(file, picture.Largeur);
    write_word_le(file, picture.Hauteur);
    Ecrire_palette(file, SUR_6_BITS);
    Ecrire_champs(file);
    Ecrire_pixels(file, markers, picture.Tout());
    return true;
}
