// Sends colours to the display.
#pragma once

#include "core/state/palette.hpp"

// Shows the whole palette, with 63 as full intensity.
void Set_palette(const Fiche_palette& palette);
