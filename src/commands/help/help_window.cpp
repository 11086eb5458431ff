#include "commands/help/help_window.hpp"

// TODO: not built yet.
void Fenetre_aide(int, const char*) {}
void Bouton_Aide() {}
