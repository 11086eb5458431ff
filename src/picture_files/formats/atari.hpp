// The 320 x 200 screen of the Atari ST, in 16 colours: raw in PI1, packed in PC1. A picture is cut
// or padded to that size, and its colours are stored modulo 16.
#pragma once

#include "picture_files/saved_picture.hpp"

#include <cstdio>

bool Test_PI1(FILE* file);
bool Load_PI1(FILE* file);
bool Save_PI1(FILE* file, const Image_a_sauver& picture);

bool Test_PC1(FILE* file);
bool Load_PC1(FILE* file);
bool Save_PC1(FILE* file, const Image_a_sauver& picture);

// Whether both keep all of the picture: it is the size of the screen, has colours 0 to 15, and
// their components lose nothing to the four bits that the files give them.
bool Tient_dans_l_ecran_Atari(const Image_a_sauver& picture);
