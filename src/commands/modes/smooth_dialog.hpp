// The window of the smooth mode: the weights of a pixel and of its eight neighbours.
#pragma once

// OK switches the mode on.
void Bouton_Smooth_Menu();
