// The window of the transparency mode: the way colours mix, and the opacity.
#pragma once

// OK switches the mode on.
void Bouton_Colorize_Menu();
