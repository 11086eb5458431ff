#include "commands/screen/resolution_dialog.hpp"

// TODO: not built yet.
void Bouton_Resol() {}
void Bouton_Safety_resol() {}
