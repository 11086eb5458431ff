// The small "Palettes" window, which leads to the choice of the excluded colours.
#pragma once

void Bouton_Palette_secondaire();
