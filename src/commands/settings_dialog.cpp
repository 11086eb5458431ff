#include "commands/settings_dialog.hpp"

// TODO: not built yet.
void Bouton_Settings() {}
