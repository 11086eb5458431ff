// Which file a load or a save is about. The selector and the drivers know the Principal_ variables
// only, so a command lends them to the brush, and takes back a name that came to nothing.
#pragma once

#include "core/state/picture.hpp"
#include "picture_files/load_save.hpp"

#include <functional>

struct Identite_de_fichier {
    std::string Repertoire;
    std::string Nom;
    int Format;
};

Identite_de_fichier Fichier_de_l_image();
void Nommer_l_image(const Identite_de_fichier& file);

// Exchanges the picture's file, comment and place in the selector with the brush's.
void Swapper_infos_selecteurs_image_et_brosse();

// Runs a load or a save with the object's state in the Principal_ variables. Unless it answers that
// the object now belongs to the file named there, the old name and comment are put back. A page
// whose file is gone afterwards is left to be saved. Redraws the screen.
void Travailler_sur_le_fichier_de(Objet_du_fichier object, const std::function<bool()>& work);
