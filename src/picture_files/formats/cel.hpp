// CEL, the cell of a KiSS doll: pixels without a palette. The old form has 16 colours and only its
// size before them; the form with a header has 16 or 256, and an offset.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_CEL(FILE* file);
bool Load_CEL(FILE* file);
bool Save_CEL(FILE* file, const Image_a_sauver& picture);

// Whether a cell keeps all of the picture. It holds no palette, so the picture comes back in the
// colours that the program starts with.
bool Tient_dans_une_cellule(const Image_a_sauver& picture);
