// The normal view, and the part of the picture that may be drawn on. Picture coordinates.
#pragma once

inline int Principal_Decalage_X = 0; // the picture column at the view's left edge
inline int Principal_Decalage_Y = 0;
inline int Brouillon_Decalage_X = 0;
inline int Brouillon_Decalage_Y = 0;

// The offsets before the magnifier was switched on.
inline int Ancien_Principal_Decalage_X = 0;
inline int Ancien_Principal_Decalage_Y = 0;
inline int Ancien_Brouillon_Decalage_X = 0;
inline int Ancien_Brouillon_Decalage_Y = 0;

// Inclusive limits, kept by Calculer_limites. The visible ones may lie past the picture's edge.
inline int Limite_Haut = 0;
inline int Limite_Gauche = 0;
inline int Limite_Bas = 0;
inline int Limite_Droite = 0;
inline int Limite_visible_Bas = 0;
inline int Limite_visible_Droite = 0;
