#include "commands/files/save_commands.hpp"

// TODO: not built yet.
void Bouton_Save() {}
void Bouton_Autosave() {}
void Save_picture(Objet_du_fichier) {}
