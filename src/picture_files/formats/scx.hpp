// SCx: a short header, the palette as it is in memory, then raw rows. Planar rows are read too.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_SCx(FILE* file);
bool Load_SCx(FILE* file);
bool Save_SCx(FILE* file, const Image_a_sauver& picture);
