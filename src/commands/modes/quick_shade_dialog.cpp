#include "commands/modes/quick_shade_dialog.hpp"

// TODO: not built yet.
void Bouton_Quick_shade_Menu() {}
