// The step and the end mode, which the shade and quick-shade windows both have.
#pragma once

#include "core/ui/text_entry.hpp"

constexpr Bornes BORNES_DU_PAS = {1, 255};

// Prints the name of a MODE_SHADE_ at this place of the top window.
void Afficher_mode_du_shade(int x, int y, u8 mode);

u8 Mode_de_shade_suivant(u8 mode);
