// The size of the display and the place of the toolbar in it. Interface geometry is given in
// units of Menu_Facteur_X by Menu_Facteur_Y pixels.
#pragma once

#include "common/types.hpp"

#include <vector>

constexpr int LARGEUR_MIN_ECRAN = 320;
constexpr int HAUTEUR_MIN_ECRAN = 200;
constexpr int LARGEUR_FENETRE_INITIALE = 640;
constexpr int HAUTEUR_FENETRE_INITIALE = 480;

inline int Largeur_ecran = 0; // pixels, a multiple of 4
inline int Hauteur_ecran = 0;
inline bool Plein_ecran = false;

inline int Menu_Facteur_X = 1; // the two are always equal
inline int Menu_Facteur_Y = 1;
inline bool Menu_visible = true;      // false too while a window is open
inline int Menu_Ordonnee = 0;         // the toolbar's first row; Hauteur_ecran when it is hidden
inline int Menu_Ordonnee_Texte = 0;   // the status line's first row
inline int Menu_Taille_couleur = 0;   // units across one cell of the palette strip
inline int Couleur_debut_palette = 0; // the strip's first colour: a multiple of 8, 0..192

// Scratch space for one screen line.
inline std::vector<u8> Buffer_de_ligne_horizontale;
