/*
 * Splits a shade list into blocks of adjacent colours and maps each colour to the one that a step
 * reaches in its block.
 */
#include "drawing/shade_tables.hpp"

#include <algorithm>

namespace {

bool Est_une_couleur(u16 cell)
{
    return cell < NB_COULEURS;
}

void Decaler_bloc(Bloc_de_shade block, int step, int mode, Table_de_couleurs& table)
{
    const int size = static_cast<int>(block.size());
    // For colours 10, 11, 12 and a step of 1, 10 gives 11 and 11 gives 12; 12 stays in normal mode
    // and gives 10 in loop mode.
    for (int from = 0; from < size; ++from)
        if (const auto to = Case_atteinte(from + step, size, mode))
            table[block[from]] = static_cast<u8>(block[*to]);
}

} // namespace

std::vector<Bloc_de_shade> Blocs_du_shade(const Cases_de_shade& cells)
{
    // The spans point into `cells`, which must outlive them.
    std::vector<Bloc_de_shade> blocks;
    for (const auto* end = cells.begin(); end != cells.end();) {
        const auto* first = std::find_if(end, cells.end(), Est_une_couleur);
        end = std::find_if_not(first, cells.end(), Est_une_couleur);
        if (first != end)
            blocks.emplace_back(first, end);
    }
    return blocks;
}

void Liste2tables(const Cases_de_shade& cells, int step, int mode, Table_de_couleurs& forward,
                  Table_de_couleurs& backward)
{
    // Starting from the identity keeps colours that no block or refused step touches.
    forward = backward = Table_identite();
    for (const Bloc_de_shade block : Blocs_du_shade(cells)) {
        Decaler_bloc(block, step, mode, forward);
        Decaler_bloc(block, -step, mode, backward);
    }
}

void Calculer_tables_de_shade()
{
    const Fiche_shade& list = Shade_Liste[Shade_Actuel];
    Liste2tables(list.Cases, list.Pas, list.Boucle, Shade_Table_gauche, Shade_Table_droite);
}
