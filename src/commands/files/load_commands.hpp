// The commands that load a picture or a brush. A picture keeps its name unless pixels have arrived.
#pragma once

#include "picture_files/load_save.hpp"

// Asks for a file in the selector, and loads it.
void Load_picture(Objet_du_fichier object);
void Bouton_Load();

// Loads the picture's own file again.
void Bouton_Reload();

// Loads the file that the command line has named the blank first picture after.
void Charger_l_image_de_depart();
