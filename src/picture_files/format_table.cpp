/*
 * Ties each format number to its extension, its three functions and what the file can hold. The
 * load and save code can thus treat formats alike through Fiche_du_format. Rows are found by
 * position alone, so their order must stay that of the FORMAT_ numbers: two swapped rows would
 * still compile, and each number would then get the other's functions.
 */
#include "picture_files/format_table.hpp"

#include "picture_files/formats/atari.hpp"
#include "picture_files/formats/bmp.hpp"
#include "picture_files/formats/cel.hpp"
#include "picture_files/formats/gif.hpp"
#include "picture_files/formats/img.hpp"
#include "picture_files/formats/kcf.hpp"
#include "picture_files/formats/lbm.hpp"
#include "picture_files/formats/pal.hpp"
#include "picture_files/formats/pcx.hpp"
#include "picture_files/formats/pkm.hpp"
#include "picture_files/formats/scx.hpp"

namespace {

// By FORMAT_ number; a row too few or too many is a compile error.
constexpr std::array<Fiche_format, NB_FORMATS> FORMATS = std::to_array<Fiche_format>({
    {"pkm", Test_PKM, Load_PKM, Save_PKM, true, true},
    {"lbm", Test_LBM, Load_LBM, Save_LBM, true, false},
    {"gif", Test_GIF, Load_GIF, Save_GIF, true, false},
    {"bmp", Test_BMP, Load_BMP, Save_BMP, true, false},
    {"pcx", Test_PCX, Load_PCX, Save_PCX, true, false, nullptr, true},
    {"img", Test_IMG, Load_IMG, Save_IMG, true, false},
    {"sc?", Test_SCx, Load_SCx, Save_SCx, true, false},
    {"pi1", Test_PI1, Load_PI1, Save_PI1, true, false, Tient_dans_l_ecran_Atari},
    {"pc1", Test_PC1, Load_PC1, Save_PC1, true, false, Tient_dans_l_ecran_Atari},
    {"cel", Test_CEL, Load_CEL, Save_CEL, true, false, Tient_dans_une_cellule},
    {"kcf", Test_KCF, Load_KCF, Save_KCF, false, false},
    {"pal", Test_PAL, Load_PAL, Save_PAL, false, false},
});

} // namespace

const Fiche_format& Fiche_du_format(int format)
{
    // FORMAT_PKM is row 0. The index is not checked, so the number must lie between FORMAT_PKM and
    // FORMAT_PAL.
    return FORMATS[format - FORMAT_PKM];
}
