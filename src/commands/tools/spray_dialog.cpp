#include "commands/tools/spray_dialog.hpp"

// TODO: not built yet.
void Bouton_Spray_Menu() {}
