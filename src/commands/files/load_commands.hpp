#pragma once

#include "picture_files/load_save.hpp"

void Bouton_Load();
void Bouton_Reload();
void Load_picture(Objet_du_fichier);
