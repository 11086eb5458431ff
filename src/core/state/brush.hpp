// The brush: a piece of picture to paint with. Back_color is its transparent colour.
#pragma once

#include "common/types.hpp"

#include <vector>

inline std::vector<u8> Brosse(1); // row after row
inline int Brosse_Largeur = 1;
inline int Brosse_Hauteur = 1;
inline int Brosse_Decalage_X = 0; // the handle: the pixel that lies at the paintbrush position
inline int Brosse_Decalage_Y = 0;

// The picture point that the rotation tool turns the brush around, once it has been placed.
inline bool Brosse_Centre_rotation_defini = false;
inline int Brosse_Centre_rotation_X = 0;
inline int Brosse_Centre_rotation_Y = 0;
