// PAL: the 768 bytes of the palette as it is in memory, and nothing else.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_PAL(FILE* file);
bool Load_PAL(FILE* file);
bool Save_PAL(FILE* file, const Image_a_sauver& picture);
