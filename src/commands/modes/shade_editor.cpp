#include "commands/modes/shade_editor.hpp"

// TODO: not built yet.
void Bouton_Shade_Menu() {}
