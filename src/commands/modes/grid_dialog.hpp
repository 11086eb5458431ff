#pragma once

void Bouton_Menu_Grille();
