// The control that shows all 256 colours, in columns of 16, with room for a tag left of each.
// The functions without a grid parameter work on the top window's newest grid.
#pragma once

#include "core/ui/control_lists.hpp"

const Fiche_bouton_palette& Fenetre_Definir_bouton_palette(int x, int y);

// Draws the cells and the frame, without flushing.
void Fenetre_Dessiner_bouton_palette(const Fiche_bouton_palette& grid);

// The window units of a colour's cell, and of the 3 x 5 tag beside it.
Rectangle Case_de_palette(const Fiche_bouton_palette& grid, int colour);
Rectangle Tag_de_palette(const Fiche_bouton_palette& grid, int colour);

const Fiche_bouton_palette& Derniere_palette();

// On a cell, and not on the tags or gaps between the columns.
bool Souris_sur_une_case(const Fiche_bouton_palette& grid);

void Fenetre_Effacer_tags();

// Replaces the tags by a bracket around this range, and flushes them.
void Tagger_intervalle_palette(int first, int last);
