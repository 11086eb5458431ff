// The load and save drivers. They work on the file that Principal_Repertoire_fichier and
// Principal_Nom_fichier name, and flash the screen when they fail.
#pragma once

#include <string>

enum Resultat_de_fichier {
    FICHIER_OK,
    FICHIER_ECHEC,         // nothing has changed
    FICHIER_ENDOMMAGE,     // loaded in part; the picture from before is one undo away
    FICHIER_MEMOIRE_BROSSE // too large for a brush; nothing has changed
};

// The result of the last load or save.
inline Resultat_de_fichier Erreur_fichier = FICHIER_OK;

enum Objet_du_fichier { LA_BROSSE, L_IMAGE };

std::string Nom_fichier_complet();

// When the format is SCx, replaces a final '?' of the name by the letter for the object's width.
void Resoudre_le_nom_du_fichier(Objet_du_fichier object);

// Recognises the file, trying the selector's filter first, and reads it into the sink that
// Pixel_de_chargement names:
//
//   picture  It gets a new page, and a palette file changes its palette. The caller has called
//            Upload_infos_page_principal before changing the file's name, and redraws afterwards.
//   brush    It is replaced, and the picture's palette with it. The caller redraws.
//   preview  It is drawn in the selector. Only the screen and its palette change.
//
// Returns whether pixels have arrived, even in part: false after a failure and for a palette file.
bool Charger_image();

// Writes the file in Principal_Format_fichier. After a failure the old file is whole.
void Sauver_image(Objet_du_fichier object);
