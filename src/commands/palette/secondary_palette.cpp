#include "commands/palette/secondary_palette.hpp"

// TODO: not built yet.
void Bouton_Palette_secondaire() {}
