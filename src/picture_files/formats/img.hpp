// IMG: an 896-byte header with the size and the palette, then one byte for each pixel.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_IMG(FILE* file);
bool Load_IMG(FILE* file);
bool Save_IMG(FILE* file, const Image_a_sauver& picture);
