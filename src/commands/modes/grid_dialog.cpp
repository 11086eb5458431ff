#include "commands/modes/grid_dialog.hpp"

// TODO: not built yet.
void Bouton_Menu_Grille() {}
