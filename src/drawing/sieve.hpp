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

// Calls visit(x, y) for each cell in use, row by row.
template <typename Visitor>
void Parcourir_trame(Visitor visit)
{
    for (int y = 0; y < Trame_Hauteur; ++y)
        for (int x = 0; x < Trame_Largeur; ++x)
            visit(x, y);
}

u8 Case_de_trame_predefinie(int index, int x, int y);

void Copier_trame_predefinie(int index);
void Inverser_trame();
