// The dialog through which a picture or a brush is loaded or saved.
#pragma once

#include "commands/files/selector_window.hpp"

// True when a file was chosen: Principal_Repertoire_fichier and Principal_Nom_fichier then name it,
// and for a save Principal_Format_fichier is the format wanted. The name changes after Cancel too,
// and is the caller's to put back.
bool Bouton_Load_ou_Save(Sens_du_transfert direction, Objet_du_fichier object);
