// Choosing the palette entries that the interface is drawn in.
#pragma once

#include "core/state/palette.hpp"

// Chooses the five CM_ colours for this palette, and recolours the interface graphics to match.
// The screen is not touched.
void Calculer_couleurs_menu_optimales(const Fiche_palette& palette);

// Right after a choice made while a window is open: recolours that window, the split bar and the
// toolbar on the screen. The toolbar still needs a redraw once the window has closed.
void Remapper_ecran_apres_changement_couleurs_menu();
