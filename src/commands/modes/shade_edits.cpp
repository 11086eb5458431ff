/*
 * Changes the cells of one shade list, held in an array of fixed size. Inserting shifts the later
 * cells towards the end and deleting shifts them back, with empty cells filling the room that is
 * left. Placer_couleurs and Isoler_cases are built from these steps and also work out the next
 * selection.
 */
#include "commands/modes/shade_edits.hpp"

#include "common/numbers.hpp"

#include <numeric>

namespace {

// Moves the cells from the gap's first one on to behind it.
void Faire_de_la_place(Intervalle gap, Cases_de_shade& cells)
{
    std::copy_backward(cells.begin() + gap.Premier, cells.end() - gap.Longueur(), cells.end());
}

} // namespace

void Supprimer_shade(Intervalle removed, Cases_de_shade& cells)
{
    // Removing 2..4 copies cell 5 on to cell 2 and so on, then empties the last three.
    auto* const freed = std::copy(cells.begin() + removed.Dernier + 1, cells.end(),
                                  cells.begin() + removed.Premier);
    std::fill(freed, cells.end(), CASE_VIDE);
}

void Inserer_shade(Intervalle colours, int position, Cases_de_shade& cells)
{
    const Intervalle gap = Bloc_pose_en(position, colours, NB_CASES_SHADE);
    // Done before the new cells are written, or they would be emptied as well. Colours that do not
    // fit keep their old cells, and an emptied cell keeps its disabled flag.
    for (u16& cell : cells) {
        const int rank = static_cast<u8>(cell) - colours.Premier;
        if (!Case_est_vide(cell) && rank >= 0 && rank < gap.Longueur())
            cell = CASE_VIDE | (cell & CASE_DESACTIVEE);
    }
    Faire_de_la_place(gap, cells);
    const auto inserted = Tranche(cells, gap);
    std::iota(inserted.begin(), inserted.end(), colours.Premier);
}

void Inserer_case_vide_dans_shade(int position, Cases_de_shade& cells)
{
    if (position > DERNIERE_CASE)
        return;
    Faire_de_la_place({position, position}, cells);
    cells[position] = CASE_VIDE;
}

void Swap_shade(int source, Intervalle target, Cases_de_shade& cells)
{
    Deplacer_bloc(cells, source, target.Premier, target.Longueur());
}

void Vider_cases(Intervalle range, Cases_de_shade& cells)
{
    std::fill_n(&cells[range.Premier], range.Longueur(), CASE_VIDE);
}

void Desactiver_cases(Intervalle range, bool disabled, Cases_de_shade& cells)
{
    for (u16& cell : Tranche(cells, range))
        cell = disabled ? cell | CASE_DESACTIVEE : cell & ~CASE_DESACTIVEE;
}

Intervalle Placer_couleurs(Intervalle colours, Intervalle selected, bool overwrite,
                           Cases_de_shade& cells)
{
    if (!selected.Unique())
        Supprimer_shade(selected, cells);
    else if (overwrite)
        Supprimer_shade(Bloc_pose_en(selected.Premier, colours, NB_CASES_SHADE), cells);
    Inserer_shade(colours, selected.Premier, cells);
    const int next = Min(selected.Premier + colours.Longueur(), DERNIERE_CASE);
    return {next, next};
}

Intervalle Isoler_cases(Intervalle selected, Cases_de_shade& cells)
{
    // The place behind comes first, while selected.Dernier is still right. A selection of 3..5
    // gets empty cells at 6 and then at 3, and ends up at 4..6.
    if (!selected.Unique())
        Inserer_case_vide_dans_shade(selected.Dernier + 1, cells);
    Inserer_case_vide_dans_shade(selected.Premier, cells);
    return {Min(selected.Premier + 1, DERNIERE_CASE), Min(selected.Dernier + 1, DERNIERE_CASE)};
}
