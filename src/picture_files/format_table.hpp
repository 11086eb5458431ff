// The file formats. Each has three functions, which are handed the file open at its start:
//
//   test    whether the bytes fit the format. It changes nothing.
//   reader  sets Principal_Palette, calls Initialiser_preview, then sends the pixels (sinks.hpp).
//           It returns false at its first failure; the driver undoes or keeps what it has done.
//   writer  writes it all, and returns false for a picture that the format cannot hold. Failed
//           writes are noticed by the driver.
#pragma once

#include "core/state/picture.hpp"
#include "picture_files/saved_picture.hpp"

#include <cstdio>

struct Fiche_format {
    const char* Format_Extension; // '?' stands for any letter
    bool (*Format_Test)(FILE*);
    bool (*Format_Load)(FILE*);
    bool (*Format_Save)(FILE*, const Image_a_sauver&);
    bool Format_Backup_done; // it holds the pixels, and not just a palette
    bool Format_Commentaire; // it holds the comment
    // Whether the file keeps all of this picture; null when it always does.
    bool (*Format_Garde_tout)(const Image_a_sauver&) = nullptr;
    // Some of its colours may follow its pixels; the others' are all read before the first one.
    bool Format_Couleurs_en_fin = false;
};

// The row of FORMAT_PKM to FORMAT_PAL.
const Fiche_format& Fiche_du_format(int format);
