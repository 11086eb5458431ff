// Which part of the picture each view shows, and where on the screen.
#pragma once

#include "common/geometry.hpp"

// Picture coordinates.

Rectangle Zone_image();
// What may be drawn on: the part of the picture in the normal view, or in the magnified one.
Rectangle Limites_de_dessin();
Rectangle Limites_de_dessin_zoom();

// All that the normal view covers, the margin beside a small picture included.
Rectangle Zone_visible();

// Screen coordinates.

// The screen's width, or up to the split bar while the magnifier is on.
int Largeur_vue_normale();
// Where a picture rectangle lies in one view, cut to that view.
Rectangle Dans_la_vue_normale(Rectangle picture_area);
Rectangle Dans_la_vue_zoomee(Rectangle picture_area);

// Neither over the toolbar nor over the split bar.
bool Souris_sur_l_image();

// Places the split bar for the screen's width, the factor and Principal_Proportion_split.
void Calculer_split();

// Calculer_split, then the size of the magnified view.
void Calculer_donnees_loupe();

// Switches to FACTEUR_ZOOM[index], keeping the centre of the magnified area.
void Changer_facteur_loupe(int index);

// The index of Loupe_Facteur in FACTEUR_ZOOM.
int Indice_facteur_loupe();

// Scrolls the normal view so that it is centred on the magnified area.
void Recadrer_ecran_par_rapport_au_zoom();

// Recomputes the Limite_ variables from the offsets and sizes.
void Calculer_limites();

// Recomputes Pinceau_X and Pinceau_Y from the mouse position, snapping to the grid when it is on.
void Calculer_coordonnees_pinceau();

// The offset nearest to `offset` that keeps a view of this size within the picture.
int Decalage_borne(int offset, int view_size, int picture_size);

// Makes everything above agree again after a change of an offset, a size, the split or Loupe_Mode:
// both views are brought inside the picture and Pixel_Preview and Plage_Preview are chosen. Draws
// nothing.
void Recadrer_les_vues();
