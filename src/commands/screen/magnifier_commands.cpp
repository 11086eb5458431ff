#include "commands/screen/magnifier_commands.hpp"

// TODO: not built yet.
void Bouton_Loupe() {}
void Bouton_Menu_Loupe() {}
void Bouton_desenclencher_Loupe() {}
