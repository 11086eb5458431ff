// The commands that save a picture or a brush. They ask before replacing a file, and keep a copy of
// it if the settings say so.
#pragma once

#include "picture_files/load_save.hpp"

// Asks for a name and a format in the selector. They become the object's own once its pixels have
// been saved. Whatever replaces the file that holds a page it does not save, a palette or a brush
// over the picture's file, or anything over the spare page's, asks in its own words, and leaves
// that page to be saved.
void Save_picture(Objet_du_fichier object);
void Bouton_Save();

// Saves the picture under its own name.
void Bouton_Autosave();

enum Copie_de_l_ancien { SANS_COPIE, COPIE_SI_REGLEE };

// The same save as the others, with no selector and no redrawing. Returns whether the file was
// written; Principal_Image_modifiee() then tells whether it holds all of the picture.
bool Sauver_l_image_sous_son_nom(Copie_de_l_ancien copy);
