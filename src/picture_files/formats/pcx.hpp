// PCX. Packed pixels of 1 to 8 bits, planes of 1 bit and 24-bit pictures are read; 8 bits in one
// plane are written, run-length coded, with the palette at the end.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_PCX(FILE* file);
bool Load_PCX(FILE* file);
bool Save_PCX(FILE* file, const Image_a_sauver& picture);
