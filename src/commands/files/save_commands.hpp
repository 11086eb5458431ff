// The commands that save a picture or a brush. They ask before replacing a file, and keep a copy of
// it if the settings say so.
#pragma once

#include "picture_files/load_save.hpp"

// Asks for a name and a format in the selector. They become the object's own once its pixels have
// been saved. A palette or a brush written over the picture's file leaves the picture to be saved.
void Save_picture(Objet_du_fichier object);
void Bouton_Save();

// Saves the picture under its own name.
void Bouton_Autosave();
