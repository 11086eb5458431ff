/*
 * Recognises files without a header by trying the tests of the cell and palette formats in turn,
 * then rewinds whatever the answer.
 */
#include "picture_files/formats/headerless.hpp"

#include "common/byte_io.hpp"
#include "core/state/palette.hpp"
#include "picture_files/formats/kcf.hpp"
#include "picture_files/formats/kiss.hpp"
#include "picture_files/formats/pal.hpp"

namespace {

bool Ne_contient_que_des_composantes(FILE* file)
{
    // Test_PAL has just used the file, and the scan must cover it from the first byte.
    std::rewind(file);
    for (u8 byte = 0; read_byte(file, byte);)
        if (byte > COMPOSANTE_MAX)
            return false;
    return true;
}

} // namespace

bool Est_un_fichier_sans_entete(FILE* file)
{
    const bool headerless = Est_une_cellule_sans_entete(file) || Test_KCF(file) ||
                            (Test_PAL(file) && Ne_contient_que_des_composantes(file));
    std::rewind(file);
    return headerless;
}
