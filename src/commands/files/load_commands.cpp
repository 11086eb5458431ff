#include "commands/files/load_commands.hpp"

// TODO: not built yet.
void Bouton_Load() {}
void Bouton_Reload() {}
void Load_picture(Objet_du_fichier) {}
