// What each key does in the list.
#pragma once

namespace vostel {

// In the order of the buttons that answer "Save configuration?".
enum Choix_enreg { ENREGISTRER = 1, QUITTER_SANS_ENREGISTRER, RETOUR_A_LA_LISTE };

// Lets the user edit the keys until they leave the list, with or without saving.
Choix_enreg Setup();

} // namespace vostel
