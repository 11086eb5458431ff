// The shade editor's changes to a list, apart from the screen. Cells pushed past the end are lost.
#pragma once

#include "commands/entry_ranges.hpp"
#include "core/state/drawing_modes.hpp"

constexpr int DERNIERE_CASE = NB_CASES_SHADE - 1;

// Disabled or not.
constexpr bool Case_est_vide(u16 cell)
{
    return (cell & CASE_VIDE) != 0;
}

// Closes the gap, and leaves empty cells at the end.
void Supprimer_shade(Intervalle removed, Cases_de_shade& cells);

// Inserts as many of the colours as fit, and empties the cells that held them before.
void Inserer_shade(Intervalle colours, int position, Cases_de_shade& cells);

// Does nothing past the last cell.
void Inserer_case_vide_dans_shade(int position, Cases_de_shade& cells);

// Moves as many cells as the target has; those that were in the way take the room left.
void Swap_shade(int source, Intervalle target, Cases_de_shade& cells);

void Vider_cases(Intervalle range, Cases_de_shade& cells);
void Desactiver_cases(Intervalle range, bool disabled, Cases_de_shade& cells);

// These two return the cells to select afterwards.

// The colours replace a selection of several cells. At a single cell they are inserted, or with
// `overwrite` replace as many cells.
Intervalle Placer_couleurs(Intervalle colours, Intervalle selected, bool overwrite,
                           Cases_de_shade& cells);

// Inserts an empty cell before the selection, and after it too when it has several cells.
Intervalle Isoler_cases(Intervalle selected, Cases_de_shade& cells);
