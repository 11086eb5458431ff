#include "picture_files/format_table.hpp"

#include "picture_files/formats/bmp.hpp"
#include "picture_files/formats/cel.hpp"
#include "picture_files/formats/gif.hpp"
#include "picture_files/formats/img.hpp"
#include "picture_files/formats/kcf.hpp"
#include "picture_files/formats/pal.hpp"
#include "picture_files/formats/pkm.hpp"

namespace {

// TODO: each row that names these gets its own three functions.
bool Refuser(FILE*)
{
    return false;
}
bool Ne_pas_ecrire(FILE*, const Image_a_sauver&)
{
    return false;
}

constexpr std::array<Fiche_format, NB_FORMATS> FORMATS = {{
    {"pkm", Test_PKM, Load_PKM, Save_PKM, true, true},
    {"lbm", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"gif", Test_GIF, Load_GIF, Save_GIF, true, false},
    {"bmp", Test_BMP, Load_BMP, Save_BMP, true, false},
    {"pcx", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"img", Test_IMG, Load_IMG, Save_IMG, true, false},
    {"sc?", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"pi1", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"pc1", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"cel", Test_CEL, Load_CEL, Save_CEL, true, false},
    {"kcf", Test_KCF, Load_KCF, Save_KCF, false, false},
    {"pal", Test_PAL, Load_PAL, Save_PAL, false, false},
}};

} // namespace

const Fiche_format& Fiche_du_format(int format)
{
    return FORMATS[format - FORMAT_PKM];
}
