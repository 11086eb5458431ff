/*
 * Reads and writes the header that both KiSS formats share, and recognises the older cells that
 * have none. Reader and writer go through the fields in the same order, so a change to one needs
 * the same change in the other.
 */
#include "picture_files/formats/kiss.hpp"

#include "common/byte_io.hpp"
#include "picture_files/formats/signature.hpp"

#include <algorithm>

namespace {

constexpr std::string_view SIGNATURE = "KiSS";
constexpr std::array<u8, 16> RESERVE{};

} // namespace

bool Lire_entete_KiSS(FILE* file, Marque_KiSS mark, Entete_KiSS& header)
{
    u8 found = 0;
    return Lire_signature(file, SIGNATURE) && read_byte(file, found) && found == mark &&
           read_byte(file, header.Nb_bits) && skip_bytes(file, sizeof(u16)) &&
           read_word_le(file, header.Largeur) && read_word_le(file, header.Hauteur) &&
           read_word_le(file, header.Decalage_X) && read_word_le(file, header.Decalage_Y) &&
           skip_bytes(file, RESERVE.size());
}

void Ecrire_entete_KiSS(FILE* file, Marque_KiSS mark, const Entete_KiSS& header)
{
    Ecrire_signature(file, SIGNATURE);
    write_byte(file, mark);
    write_byte(file, header.Nb_bits);
    for (const u16 word :
         {u16{0}, header.Largeur, header.Hauteur, header.Decalage_X, header.Decalage_Y})
        write_word_le(file, word);
    write_bytes(file, RESERVE.data(), RESERVE.size());
}

bool Tient_en_16_couleurs(const Image_a_sauver& picture)
{
    const auto pixels = picture.Tout();
    return std::all_of(pixels.begin(), pixels.end(), [](u8 colour) { return colour < 16; });
}

i64 Taille_de_cellule_sans_entete(u16 width, u16 height)
{
    // Two pixels share a byte, and an odd row is rounded up to a whole one: 5 by 3 gives 4 + 3 * 3
    // = 13 bytes.
    return i64{sizeof width + sizeof height} + (i64{width} + 1) / 2 * height;
}

bool Est_une_cellule_sans_entete(FILE* file)
{
    u16 width = 0;
    u16 height = 0;
    std::rewind(file);
    const bool whole = read_word_le(file, width) && read_word_le(file, height);
    std::rewind(file);
    // Without the zero checks, a file of four zero bytes would match, since an empty cell is
    // computed as 4 bytes.
    return whole && width != 0 && height != 0 &&
           filelength(file) == Taille_de_cellule_sans_entete(width, height);
}
