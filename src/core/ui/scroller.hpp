// The vertical scroller: two arrows, and a thumb in a track.
#pragma once

#include "core/ui/control_lists.hpp"

// What a click on it did.
enum : int { JAUGE_INCHANGEE, JAUGE_HAUT, JAUGE_BAS, JAUGE_CURSEUR };

// The height includes the arrows.
Fiche_bouton_scroller& Fenetre_Definir_bouton_scroller(int x, int y, int height, int count,
                                                       int visible, int position);

// After a change of Nb_elements or Nb_visibles.
void Calculer_hauteur_curseur_jauge(Fiche_bouton_scroller& scroller);

// Redraws and flushes the track and the thumb, after a change of any field.
void Fenetre_Dessiner_jauge(const Fiche_bouton_scroller& scroller);

// Acts on a mouse button held over the scroller, and returns the JAUGE_ that it did. An arrow moves
// by one item at the click; held for longer than a click, it repeats at the pace of the settings.
int Manoeuvrer_jauge(Fiche_bouton_scroller& scroller);
