// The commands of the button for the picture's and the screen's size.
#pragma once

// The window that sets the picture's size, rates the video modes and chooses one.
void Bouton_Resol();

// Back to a 640 x 400 window, for when a mode shows nothing usable.
void Bouton_Safety_resol();
