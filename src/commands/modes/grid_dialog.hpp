// The window of the grid: its step and its origin.
#pragma once

// OK switches the grid on.
void Bouton_Menu_Grille();
