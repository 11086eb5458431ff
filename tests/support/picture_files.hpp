// Loading and saving without the file selector, for a test of a format. The program must be
// running.
#pragma once

#include "picture_files/load_save.hpp"
#include "support/scenario.hpp"

// Both leave the screen up to date.
Resultat_de_fichier Sauver_sous(const std::string& path, int format,
                                Objet_du_fichier object = L_IMAGE);
Resultat_de_fichier Charger_depuis(const std::string& path, Objet_du_fichier object = L_IMAGE);
