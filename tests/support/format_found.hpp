// The format that a freshly started program finds for a file: the first whose test fits, since
// it starts with no filter. The checkers find it for themselves, whatever the program believes.
#pragma once

#include "picture_files/format_table.hpp"

#include <cstdio>

inline int Format_trouve_au_demarrage(FILE* file)
{
    for (int format = FORMAT_PKM; format <= NB_FORMATS; ++format) {
        std::rewind(file);
        if (Fiche_du_format(format).Format_Test(file))
            return format;
    }
    return FORMAT_TOUS;
}
