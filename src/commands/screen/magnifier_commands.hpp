#pragma once

void Bouton_Loupe();
void Bouton_Menu_Loupe();
void Bouton_desenclencher_Loupe();
