// The palette editor's changes to a palette, apart from the screen and the picture. Those that move
// entries return the table from each old index to its new one, which keeps a picture's look.
#pragma once

#include "commands/entry_ranges.hpp"
#include "common/pixel_buffers.hpp"
#include "core/state/palette.hpp"

// Store one component, brought within 0..63.
void Modifier_Rouge(int index, int value, Fiche_palette& palette);
void Modifier_Vert(int index, int value, Fiche_palette& palette);
void Modifier_Bleu(int index, int value, Fiche_palette& palette);

// Fills the entries between the two ends with even steps from one to the other.
void Degrader_palette(Intervalle range, Fiche_palette& palette);

void Griser_palette(Intervalle range, Fiche_palette& palette);
void Negatif_de_palette(Intervalle range, Fiche_palette& palette);

// Copies as many entries as the target has; the two may overlap.
void Copier_couleurs(int source, Intervalle target, Fiche_palette& palette);

// Repeats the colours of the range over the entries that no pixel uses.
void Remplir_couleurs_inutilisees(Intervalle range, Fiche_palette& palette,
                                  const Histogramme& counts);

// Greys first, then by hue, then by luminance.
void Trier_palette(Fiche_palette& palette);

// Moves as many entries as the target has; those that were in the way take the room left.
Table_de_couleurs Swap(int source, Intervalle target, Fiche_palette& palette);

// Reverses the order of the range.
Table_de_couleurs Inverser_couleurs(Intervalle range, Fiche_palette& palette);
