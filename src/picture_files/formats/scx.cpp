/*
 * Reads and writes a RIX file in order: header, palette, rows. The Plans byte decides how the rest
 * is read: 0 means one byte per pixel and a palette of NB_COULEURS, and another value gives the
 * number of planes in each row and a palette of 1 << planes. Save_SCx writes just the first kind.
 */
#include "picture_files/formats/scx.hpp"

#include "common/byte_io.hpp"
#include "common/numbers.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/formats/bit_planes.hpp"
#include "picture_files/formats/rows.hpp"
#include "picture_files/formats/signature.hpp"
#include "picture_files/sinks.hpp"

namespace {

constexpr std::string_view SIGNATURE = "RIX";
constexpr u8 VERSION_ECRITE = '3';
constexpr u8 PALETTE_VGA = 0xAF;
constexpr u8 UN_OCTET_PAR_PIXEL = 0;

struct Entete {
    u16 Largeur;
    u16 Hauteur;
    u8 Plans; // or UN_OCTET_PAR_PIXEL
};

bool Lire_entete(FILE* file, Entete& header)
{
    u8 ignored = 0;
    // The version and palette bytes are read only to step past them, and any value is accepted.
    return Lire_signature(file, SIGNATURE) && read_byte(file, ignored) &&
           read_word_le(file, header.Largeur) && read_word_le(file, header.Hauteur) &&
           read_byte(file, ignored) && read_byte(file, header.Plans) && header.Largeur != 0 &&
           header.Hauteur != 0;
}

bool Lire_couleurs(FILE* file, int planes)
{
    Effacer_palette_si_demande();
    // The count is checked before it serves as a shift; 4 planes mean 16 colours to read.
    return planes <= MAX_PLANS &&
           Lire_palette(file, SUR_6_BITS, planes == UN_OCTET_PAR_PIXEL ? NB_COULEURS : 1 << planes);
}

bool Lire_pixels(FILE* file, Entete header)
{
    if (header.Plans == UN_OCTET_PAR_PIXEL)
        return Lire_lignes(file, header.Hauteur, header.Largeur, Ligne_de_chargement);
    const Plans_de_bits planes = {header.Plans, Round_div_max(header.Largeur, BITS_PAR_OCTET)};
    return Lire_lignes(file, header.Hauteur, planes.Taille(), [&](int y, std::span<const u8> line) {
        Draw_ILBM_line(y, header.Largeur, line.data(), planes);
    });
}

} // namespace

char Lettre_SCx(int width)
{
    // The widths must rise, since the first that is large enough wins: 320 gives I, 321 gives Q,
    // and 801 falls through to O.
    constexpr std::pair<int, char> modes[] = {{320, 'I'}, {360, 'Q'}, {640, 'F'}, {800, 'N'}};
    for (const auto& [widest, letter] : modes)
        if (width <= widest)
            return letter;
    return 'O';
}

bool Test_SCx(FILE* file)
{
    Entete header{};
    return Lire_entete(file, header);
}

bool Load_SCx(FILE* file)
{
    Entete header{};
    return Lire_entete(file, header) && Lire_couleurs(file, header.Plans) &&
           Initialiser_preview(header.Largeur, header.Hauteur) && Lire_pixels(file, header);
}

bool Save_SCx(FILE* file, const Image_a_sauver& picture)
{
    Ecrire_signature(file, SIGNATURE);
    write_byte(file, VERSION_ECRITE);
    write_word_le(file, picture.Largeur);
    write_word_le(file, picture.Hauteur);
    write_byte(file, PALETTE_VGA);
    write_byte(file, UN_OCTET_PAR_PIXEL);
    Ecrire_palette(file, SUR_6_BITS);
    write_bytes(file, picture.Pixels, picture.Tout().size());
    return true;
}
