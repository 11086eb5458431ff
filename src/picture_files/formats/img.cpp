/*
 * Reads and writes unpacked pictures whose palette and pixels lie at fixed offsets. Loading checks
 * the signature and the size, skips to the palette, then opens the preview and hands each row
 * straight to the sink. Saving fills the skipped part with constant bytes, so the palette lands
 * where loading looks for it.
 */
#include "picture_files/formats/img.hpp"

#include "common/byte_io.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/formats/rows.hpp"
#include "picture_files/formats/signature.hpp"
#include "picture_files/sinks.hpp"

#include <string_view>

namespace {

// The length is explicit because the second byte is 0, where a plain literal would end.
constexpr std::string_view SIGNATURE = {"\x01\x00\x47\x12\x6D\xB0", 6};
constexpr std::string_view CREDIT =
    "Painted with Pimbra. IMG: the raw 256-colour workstation format";
static_assert(CREDIT.size() == 63);

// Offsets in the file. What lies between the size and the palette is written but never read.
constexpr int FIN_DES_DIMENSIONS = 10;
constexpr int POSITION_DU_DERNIER_INDEX = 14;
constexpr int POSITION_DU_CREDIT = 32; // its length with the final 0, then its text
constexpr int POSITION_DE_LA_PALETTE = 128;
// The 128 bytes before the palette, then 256 colours of 3 bytes.
constexpr int TAILLE_ENTETE = 896;

bool Lire_entete(FILE* file, u16& width, u16& height)
{
    return Lire_signature(file, SIGNATURE) && read_word_le(file, width) &&
           read_word_le(file, height) && width != 0 && height != 0 &&
           skip_bytes(file, POSITION_DE_LA_PALETTE - FIN_DES_DIMENSIONS);
}

void Ecrire_champs_fixes(FILE* file)
{
    // The array is indexed by file offset, so its first 10 bytes, already written by Save_IMG, are
    // left out of the write below.
    std::array<char, POSITION_DE_LA_PALETTE> header{};
    header[POSITION_DU_DERNIER_INDEX] = '\xFF';
    // The length is 64; the text fills offsets 33 to 95, and the 0 at 96 ends it.
    header[POSITION_DU_CREDIT] = CREDIT.size() + 1;
    CREDIT.copy(&header[POSITION_DU_CREDIT + 1], CREDIT.size());
    write_bytes(file, &header[FIN_DES_DIMENSIONS], header.size() - FIN_DES_DIMENSIONS);
}

} // namespace

bool Test_IMG(FILE* file)
{
    u16 width = 0;
    u16 height = 0;
    return filelength(file) >= TAILLE_ENTETE && Lire_entete(file, width, height);
}

bool Load_IMG(FILE* file)
{
    u16 width = 0;
    u16 height = 0;
    return Lire_entete(file, width, height) && Lire_palette(file, SUR_8_BITS) &&
           Initialiser_preview(width, height) &&
           Lire_lignes(file, height, width, Ligne_de_chargement);
}

bool Save_IMG(FILE* file, const Image_a_sauver& picture)
{
    Ecrire_signature(file, SIGNATURE);
    write_word_le(file, picture.Largeur);
    write_word_le(file, picture.Hauteur);
    Ecrire_champs_fixes(file);
    Ecrire_palette(file, SUR_8_BITS);
    write_bytes(file, picture.Pixels, picture.Tout().size());
    return true;
}
