/*
 * Loads and saves a bare palette of 6-bit components; with no signature to look for, the file's
 * size alone identifies it.
 */
#include "picture_files/formats/pal.hpp"

#include "common/byte_io.hpp"
#include "picture_files/file_palettes.hpp"

namespace {

constexpr int TAILLE_DU_FICHIER = NB_COULEURS * OCTETS_PAR_COULEUR;

} // namespace

bool Test_PAL(FILE* file)
{
    return filelength(file) == TAILLE_DU_FICHIER;
}

bool Load_PAL(FILE* file)
{
    return Lire_palette(file, SUR_6_BITS);
}

bool Save_PAL(FILE* file, const Image_a_sauver& /*picture*/)
{
    Ecrire_palette(file, SUR_6_BITS);
    return true;
}
