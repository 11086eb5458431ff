#include "picture_files/format_table.hpp"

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
    {"gif", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"bmp", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"pcx", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"img", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"sc?", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"pi1", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"pc1", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"cel", Refuser, Refuser, Ne_pas_ecrire, true, false},
    {"kcf", Refuser, Refuser, Ne_pas_ecrire, false, false},
    {"pal", Refuser, Refuser, Ne_pas_ecrire, false, false},
}};

} // namespace

const Fiche_format& Fiche_du_format(int format)
{
    return FORMATS[format - FORMAT_PKM];
}
