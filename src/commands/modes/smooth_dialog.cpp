#include "commands/modes/smooth_dialog.hpp"

// TODO: not built yet.
void Bouton_Smooth_Menu() {}
