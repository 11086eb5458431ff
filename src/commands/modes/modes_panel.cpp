#include "commands/modes/modes_panel.hpp"

// TODO: not built yet.
void Bouton_Effets() {}
