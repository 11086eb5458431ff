#include "commands/tools/gradient_dialog.hpp"

// TODO: not built yet.
void Bouton_Degrades() {}
