// The commands of the toolbar's palette strip and of its two arrows.
#pragma once

// By one column, or by a whole strip.
void Bouton_Pal_left();
void Bouton_Pal_left_fast();
void Bouton_Pal_right();
void Bouton_Pal_right_fast();

// The colour of the cell under the mouse.
void Bouton_Choix_forecolor();
void Bouton_Choix_backcolor();
