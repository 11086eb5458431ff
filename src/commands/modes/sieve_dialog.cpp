#include "commands/modes/sieve_dialog.hpp"

// TODO: not built yet.
void Bouton_Trame_Menu() {}
