// Turns a shade list into the two colour tables that the shade mode paints with.
#pragma once

#include "core/state/drawing_modes.hpp"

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
