// Sends colours to the display.
#pragma once

#include "core/state/palette.hpp"

// Shows the whole palette, with 63 as full intensity.
void Set_palette(const Fiche_palette& palette);

// Shows one entry. Unlike Set_palette, it sends 63 as 252.
void Set_color(u8 index, Fiche_couleur colour);
