// Turns a shade list into the two colour tables that the shade mode paints with.
#pragma once

#include "common/numbers.hpp"
#include "core/state/drawing_modes.hpp"

#include <algorithm>
#include <optional>

// Where a step that aims at `cell` lands in a block of `size` cells. Past an end, the mode stops it
// there, wraps it around, or refuses it.
inline std::optional<int> Case_atteinte(int cell, int size, int mode)
{
    switch (mode) {
    case MODE_SHADE_NORMAL: return std::clamp(cell, 0, size - 1);
    case MODE_SHADE_LOOP: return Modulo(cell, size);
    default: return cell >= 0 && cell < size ? std::optional(cell) : std::nullopt;
    }
}

#include <span>
#include <vector>

// The runs of colours in a list; empty and disabled cells part them.
using Bloc_de_shade = std::span<const u16>;
std::vector<Bloc_de_shade> Blocs_du_shade(const Cases_de_shade& cells);

// `forward` moves each colour `step` cells along its block, `backward` as many cells back.
// Colours in no block stay themselves; a colour in several blocks follows the last.
void Liste2tables(const Cases_de_shade& cells, int step, int mode, Table_de_couleurs& forward,
                  Table_de_couleurs& backward);

// Rebuilds Shade_Table_gauche and Shade_Table_droite from the current list.
void Calculer_tables_de_shade();

// The table in use tells which button began the stroke.
inline bool Trace_au_bouton_gauche()
{
    return Shade_Table == &Shade_Table_gauche;
}
