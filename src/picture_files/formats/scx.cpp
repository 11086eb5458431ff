#include "picture_files/formats/scx.hpp"

#include "common/byte_io.hpp"
#include "common/numbers.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/formats/bit_planes.hpp"
#include "picture_files/sinks.hpp"

namespace {

constexpr std::array<u8, 3> SIGNATURE = {'R', 'I', 'X'};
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
    std::array<u8, SIGNATURE.size()> signature{};
    u8 ignored = 0;
    return read_bytes(file, signature.data(), signature.size()) && signature == SIGNATURE &&
           read_byte(file, ignored) && read_word_le(file, header.Largeur) &&
           read_word_le(file, header.Hauteur) && read_byte(file, ignored) &&
           read_byte(file, header.Plans) && header.Largeur != 0 && header.Hauteur != 0;
}

bool Lire_couleurs(FILE* file, int planes)
{
    Effacer_palette_si_demande();
    return planes <= MAX_PLANS &&
           Lire_palette(file, SUR_6_BITS, planes == UN_OCTET_PAR_PIXEL ? NB_COULEURS : 1 << planes);
}

bool Lire_pixels(FILE* file, Entete header)
{
    const bool planar = header.Plans != UN_OCTET_PAR_PIXEL;
    const Plans_de_bits planes = {header.Plans, Round_div_max(header.Largeur, BITS_PAR_OCTET)};
    std::vector<u8> line(planar ? planes.Taille() : header.Largeur);
    for (int y = 0; y < header.Hauteur; ++y) {
        if (!read_bytes(file, line.data(), line.size()))
            return false;
        if (planar)
            Draw_ILBM_line(y, header.Largeur, line.data(), planes);
        else
            Ligne_de_chargement(y, line);
    }
    return true;
}

} // namespace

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
    write_bytes(file, SIGNATURE.data(), SIGNATURE.size());
    write_byte(file, VERSION_ECRITE);
    write_word_le(file, picture.Largeur);
    write_word_le(file, picture.Hauteur);
    write_byte(file, PALETTE_VGA);
    write_byte(file, UN_OCTET_PAR_PIXEL);
    Ecrire_palette(file, SUR_6_BITS);
    write_bytes(file, picture.Pixels, picture.Tout().size());
    return true;
}
