// PKM, the program's own format: the palette as it is in memory, optional fields for the comment,
// the screen size and the back colour, then pixels in runs behind two marker bytes.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_PKM(FILE* file);
bool Load_PKM(FILE* file);
bool Save_PKM(FILE* file, const Image_a_sauver& picture);
