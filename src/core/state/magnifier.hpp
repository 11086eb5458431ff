// The magnified view, which shares the picture area with the normal one while it is on.
#pragma once

#include <array>

constexpr std::array FACTEUR_ZOOM = {2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};
constexpr int NB_FACTEURS_ZOOM = FACTEUR_ZOOM.size();
constexpr int FACTEUR_ZOOM_INITIAL = 4;
constexpr float PROPORTION_SPLIT_INITIALE = 0.3F;
constexpr int LARGEUR_BARRE_SPLIT = 6; // units

inline bool Loupe_Mode = false;
inline int Loupe_Facteur = FACTEUR_ZOOM_INITIAL; // one of FACTEUR_ZOOM
inline int Loupe_Largeur = 0;                    // picture pixels across the magnified view
inline int Loupe_Hauteur = 0;
inline int Loupe_Decalage_X = 0; // the picture column at its left edge
inline int Loupe_Decalage_Y = 0;
inline int Principal_Split = 0;  // the screen column where the split bar begins
inline int Principal_X_Zoom = 0; // the screen column where the magnified view begins
inline float Principal_Proportion_split = PROPORTION_SPLIT_INITIALE; // the normal view's share

inline bool Brouillon_Loupe_Mode = false;
inline int Brouillon_Loupe_Facteur = FACTEUR_ZOOM_INITIAL;
inline int Brouillon_Loupe_Largeur = 0;
inline int Brouillon_Loupe_Hauteur = 0;
inline int Brouillon_Loupe_Decalage_X = 0;
inline int Brouillon_Loupe_Decalage_Y = 0;
inline int Brouillon_Split = 0;
inline int Brouillon_X_Zoom = 0;
inline float Brouillon_Proportion_split = PROPORTION_SPLIT_INITIALE;

// As the limits of the normal view (view.hpp); meaningful only while the magnifier is on.
inline int Limite_Haut_Zoom = 0;
inline int Limite_Gauche_Zoom = 0;
inline int Limite_Bas_Zoom = 0;
inline int Limite_Droite_Zoom = 0;
inline int Limite_visible_Bas_Zoom = 0;
inline int Limite_visible_Droite_Zoom = 0;
