// The window of the tiling mode: where the tiles begin.
#pragma once

// OK switches the mode on.
void Bouton_Tiling_Menu();
