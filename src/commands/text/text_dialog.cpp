#include "commands/text/text_dialog.hpp"

// TODO: not built yet.
void Bouton_Texte() {}
