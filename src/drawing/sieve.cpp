#include "drawing/sieve.hpp"

void Copier_trame_predefinie(int index)
{
    for (int y = 0; y < COTE_TRAME; ++y)
        for (int x = 0; x < COTE_TRAME; ++x)
            Case_de_trame(x, y) = (TRAME_PREDEFINIE[index][y] >> (COTE_TRAME - 1 - x)) & 1;
    Trame_Largeur = Trame_Hauteur = COTE_TRAME;
}

void Inverser_trame()
{
    for (int y = 0; y < Trame_Hauteur; ++y)
        for (int x = 0; x < Trame_Largeur; ++x)
            Case_de_trame(x, y) = Case_de_trame(x, y) == 0 ? 1 : 0;
}
