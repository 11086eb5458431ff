// KCF, the palettes of a KiSS doll: ten of 16 colours in the old form, any number behind a header.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_KCF(FILE* file);
bool Load_KCF(FILE* file);
bool Save_KCF(FILE* file, const Image_a_sauver& picture);
