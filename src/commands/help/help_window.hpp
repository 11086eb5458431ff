#pragma once

void Fenetre_aide(int, const char*);
void Bouton_Aide();
