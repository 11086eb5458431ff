// The window of the quick-shade mode's step and end mode.
#pragma once

// OK switches the mode on.
void Bouton_Quick_shade_Menu();
