// The sieve: a pattern, repeated from the picture's corner, that lets some pixels through.
#pragma once

#include "core/state/drawing_modes.hpp"

inline u8& Case_de_trame(int x, int y)
{
    return Trame[x * COTE_TRAME + y];
}

// Whether it lets this pixel of the picture through.
inline bool Effet_Trame(int x, int y)
{
    return Case_de_trame(x % Trame_Largeur, y % Trame_Hauteur) != 0;
}

void Copier_trame_predefinie(int index);
void Inverser_trame();
