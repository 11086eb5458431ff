// The edits that give up some of a picture's colours, apart from the screen and the picture. Each
// takes the picture's pixel counts, and returns the table that its pixels must then go through.
#pragma once

#include "common/pixel_buffers.hpp"
#include "core/state/palette.hpp"

// Gathers the used colours at the front, merges the nearest two until at most `target` are left,
// and blackens the other entries. The target is at least 1.
Table_de_couleurs Reduce_palette(int target, Fiche_palette& palette, const Histogramme& counts);

// Puts the preferred interface colours into the four least used entries, whose pixels go to the
// nearest colour that is left.
Table_de_couleurs Remettre_proprement_les_couleurs_du_menu(Fiche_palette& palette,
                                                           const Histogramme& counts);
