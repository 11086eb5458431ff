// Clearing the picture: to colour 0, or to the background colour.
#pragma once

void Bouton_Clear();
void Bouton_Clear_colore();
