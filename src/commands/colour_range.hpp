// A range of colours in the top window's palette grid.
#pragma once

#include "commands/entry_ranges.hpp"
#include "common/geometry.hpp"
#include "common/types.hpp"

// Marks the range in the grid, and draws its ramp of 16 x 64 units from this corner.
void Afficher_intervalle_de_couleurs(Intervalle range, Point ramp);

// -1 for the key '[', 1 for ']', each with exactly these modifiers; 0 for any other.
int Pas_des_crochets(u16 modifiers = 0);
