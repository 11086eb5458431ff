#include "commands/palette/palette_editor.hpp"

// TODO: not built yet.
void Bouton_Palette() {}
