// LBM, the IFF picture. Both the planar form "ILBM" and the chunky form "PBM " are read, plain or
// packed; the packed chunky form is written.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_LBM(FILE* file);
bool Load_LBM(FILE* file);
bool Save_LBM(FILE* file, const Image_a_sauver& picture);
