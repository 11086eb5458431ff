#pragma once

// Asks about each of the two pictures that has unsaved changes, then sets Sortir_du_programme
// unless the user chose to stay.
void Bouton_Quit();
