// SCx: a short header, the palette as it is in memory, then raw rows. Planar rows are read too.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

// The extension's last letter, which names the narrowest screen mode that shows this width.
char Lettre_SCx(int width);

bool Test_SCx(FILE* file);
bool Load_SCx(FILE* file);
bool Save_SCx(FILE* file, const Image_a_sauver& picture);
