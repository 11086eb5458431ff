#include "commands/brush/paintbrush_menu.hpp"

// TODO: not built yet.
void Bouton_Menu_pinceaux() {}
