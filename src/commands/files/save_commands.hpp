#pragma once

#include "picture_files/load_save.hpp"

void Bouton_Save();
void Bouton_Autosave();
void Save_picture(Objet_du_fichier);
