#pragma once

enum Page_de_l_ecran { PAGE_DE_DEVANT, PAGE_DE_DERRIERE };

// Whether Q lets this page go without asking about it: the one shown, or the one behind it.
bool Se_quitte_sans_demander(Page_de_l_ecran page);

// Asks about each of the two pictures that has unsaved changes, then sets Sortir_du_programme
// unless the user chose to stay.
void Bouton_Quit();
