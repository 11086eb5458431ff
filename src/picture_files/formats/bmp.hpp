// BMP with the 40-byte header. Read: 1, 4 and 8 bits, plain or in runs, and 16, 24 and 32 bits,
// plain or in bit fields. Written: 8 bits, plain.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_BMP(FILE* file);
bool Load_BMP(FILE* file);
bool Save_BMP(FILE* file, const Image_a_sauver& picture);
