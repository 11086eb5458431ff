#include "commands/modes/tiling_dialog.hpp"

// TODO: not built yet.
void Bouton_Tiling_Menu() {}
