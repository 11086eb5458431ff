/*
 * Reads and writes cells in two forms, told apart by the file's contents on loading and chosen by
 * the picture's on saving. Loading fills one header structure from either form, opens a preview as
 * large as the offset and the cell together, then sends each row shifted by that offset. Saving
 * prefers the headerless 4-bit form; otherwise it writes 8 bits per pixel and turns the blank left
 * and top margins into the offset.
 */
#include "picture_files/formats/cel.hpp"

#include "common/byte_io.hpp"
#include "common/numbers.hpp"
#include "core/state/graphics.hpp"
#include "core/state/picture.hpp"
#include "picture_files/formats/kiss.hpp"
#include "picture_files/formats/packed_pixels.hpp"
#include "picture_files/formats/rows.hpp"
#include "picture_files/sinks.hpp"

#include <algorithm>

namespace {

bool Lire_entete(FILE* file, Entete_KiSS& header)
{
    if (!Est_une_cellule_sans_entete(file))
        return Lire_entete_KiSS(file, MARQUE_DE_CELLULE, header);
    // The headerless form stores nothing but its size, so the depth has to be supplied here.
    header.Nb_bits = 4;
    return read_word_le(file, header.Largeur) && read_word_le(file, header.Hauteur);
}

// The margins need no filling: every destination starts blank.
bool Lire_pixels(FILE* file, const Entete_KiSS& header)
{
    const int size = Round_div_max(header.Largeur * header.Nb_bits, 8);
    // The row is reused and only its end is unpacked into, so the margin stays 0: an offset of 3
    // and a width of 5 put the pixels at 3 to 7.
    std::vector<u8> row(header.Decalage_X + header.Largeur);
    return Lire_lignes(file, header.Hauteur, size, [&](int y, std::span<const u8> bytes) {
        Deballer_pixels(bytes, header.Nb_bits, std::span(row).last(header.Largeur));
        Ligne_de_chargement(header.Decalage_Y + y, row);
    });
}

// A headerless cell begins with its width, which must not spell "PK", "RI" or the like.
bool Evoque_une_signature(int width)
{
    // The width is written low byte first: 0x4B50 would begin the file with "PK".
    const auto is_capital = [](int byte) { return byte >= 'A' && byte <= 'Z'; };
    return is_capital(width & 0xFF) && is_capital(width >> 8);
}

void Ecrire_sans_entete(FILE* file, const Image_a_sauver& picture)
{
    write_word_le(file, picture.Largeur);
    write_word_le(file, picture.Hauteur);
    // Two pixels share a byte, the left one in the high four bits, and each row starts on a new
    // byte.
    for (int y = 0; y < picture.Hauteur; ++y)
        for (int x = 0; x < picture.Largeur; x += 2)
            write_byte(file, picture.Lit_pixel_de_sauvegarde(x, y) << 4 |
                                 picture.Lit_pixel_de_sauvegarde(x + 1, y));
}

// The first column and the first row that hold a colour other than 0.
Point Marges_vides(const Image_a_sauver& picture)
{
    // Starting from the full size makes a picture of colour 0 alone give margins as large as
    // itself, and so a cell of 0 by 0.
    Point margins = {picture.Largeur, picture.Hauteur};
    for (int y = 0; y < picture.Hauteur; ++y) {
        const auto row = picture.Ligne(y);
        const auto first =
            std::find_if(row.begin(), row.end(), [](u8 pixel) { return pixel != 0; });
        if (first != row.end())
            margins = {Min(margins.X, static_cast<int>(first - row.begin())), Min(margins.Y, y)};
    }
    return margins;
}

void Ecrire_avec_entete(FILE* file, const Image_a_sauver& picture)
{
    const Point margins = Marges_vides(picture);
    const Entete_KiSS header = {8, static_cast<u16>(picture.Largeur - margins.X),
                                static_cast<u16>(picture.Hauteur - margins.Y),
                                static_cast<u16>(margins.X), static_cast<u16>(margins.Y)};
    Ecrire_entete_KiSS(file, MARQUE_DE_CELLULE, header);
    // For such a blank picture the loop does not run, so no row is indexed past its end.
    for (int y = margins.Y; y < picture.Hauteur; ++y)
        write_bytes(file, &picture.Ligne(y)[margins.X], header.Largeur);
}

} // namespace

bool Test_CEL(FILE* file)
{
    Entete_KiSS header;
    return Lire_entete(file, header);
}

bool Load_CEL(FILE* file)
{
    Entete_KiSS header;
    // The header may announce other depths, but only these two are unpacked.
    if (!Lire_entete(file, header) || (header.Nb_bits != 4 && header.Nb_bits != 8))
        return false;
    Ecran_original_X = header.Decalage_X + header.Largeur;
    Ecran_original_Y = header.Decalage_Y + header.Hauteur;
    return Initialiser_preview(Ecran_original_X, Ecran_original_Y) && Lire_pixels(file, header);
}

bool Save_CEL(FILE* file, const Image_a_sauver& picture)
{
    if (Tient_en_16_couleurs(picture) && !Evoque_une_signature(picture.Largeur))
        Ecrire_sans_entete(file, picture);
    else
        Ecrire_avec_entete(file, picture);
    return true;
}

bool Tient_dans_une_cellule(const Image_a_sauver& picture)
{
    // Only colours that the picture uses are compared, so a change to an unused entry does no
    // harm.
    const auto used = picture.Couleurs_employees();
    for (int colour = 0; colour < NB_COULEURS; ++colour)
        if (used[colour] && Principal_Palette[colour] != Palette_defaut[colour])
            return false;
    return true;
}
