#include "commands/brush/brush_effects_menu.hpp"

// TODO: not built yet.
void Bouton_Brush_FX() {}
