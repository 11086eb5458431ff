// Remembers the answers of Meilleure_couleur for the effects, which ask at every pixel.
#pragma once

#include "core/state/palette.hpp"

// Forgets them if the palette or the excluded colours have changed. Backup calls this, and so every
// stroke begins with it.
void Reviser_memoire_des_couleurs();

// What Meilleure_couleur gave at the last revision.
u8 Meilleure_couleur_memorisee(Fiche_couleur wanted);
