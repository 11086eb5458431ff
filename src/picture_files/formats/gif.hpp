// GIF. Read: the first image of either version, interlaced or not. Written: GIF87a.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_GIF(FILE* file);
bool Load_GIF(FILE* file);
bool Save_GIF(FILE* file, const Image_a_sauver& picture);
