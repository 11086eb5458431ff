/*
 * Reads, copies and inverts sieve patterns, cell by cell.
 */
#include "drawing/sieve.hpp"

u8 Case_de_trame_predefinie(int index, int x, int y)
{
    // Column 0 is the highest of the row's COTE_TRAME bits.
    return (TRAME_PREDEFINIE[index][y] >> (COTE_TRAME - 1 - x)) & 1;
}

void Copier_trame_predefinie(int index)
{
    // The size comes first, as Parcourir_trame loops over it.
    Trame_Largeur = Trame_Hauteur = COTE_TRAME;
    Parcourir_trame(
        [=](int x, int y) { Case_de_trame(x, y) = Case_de_trame_predefinie(index, x, y); });
}

void Inverser_trame()
{
    Parcourir_trame([](int x, int y) { Case_de_trame(x, y) = Case_de_trame(x, y) == 0 ? 1 : 0; });
}
