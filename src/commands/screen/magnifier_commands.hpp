// The magnifier's button.
#pragma once

// Switches the magnifier off if it is on or being placed. Otherwise it opens at once under the
// mouse if the settings say so, or else where the user then clicks.
void Bouton_Loupe();

// The window of zoom factors. With the magnifier off, a choice goes on to its placing.
void Bouton_Menu_Loupe();

// Goes back to the view from before the magnifier, or to the tool that its placing interrupted.
void Bouton_desenclencher_Loupe();
