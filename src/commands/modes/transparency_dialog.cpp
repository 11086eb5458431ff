#include "commands/modes/transparency_dialog.hpp"

// TODO: not built yet.
void Bouton_Colorize_Menu() {}
