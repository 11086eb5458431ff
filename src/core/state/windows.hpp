// The stack of open windows. Slot Fenetre - 1 of each array belongs to the top one.
#pragma once

#include "core/state/cursor.hpp"

constexpr int NB_FENETRES_MAX = 8;

template <typename Value>
using Par_fenetre = std::array<Value, NB_FENETRES_MAX>;

inline int Fenetre = 0; // how many are open

inline Par_fenetre<int> Pile_Fenetre_Pos_X{}; // screen pixels
inline Par_fenetre<int> Pile_Fenetre_Pos_Y{};
inline Par_fenetre<int> Pile_Fenetre_Largeur{}; // units
inline Par_fenetre<int> Pile_Fenetre_Hauteur{};

// Of the last control hit: the CLIC_ of a button or the JAUGE_ of a scroller, and the scroller's
// new position.
inline Par_fenetre<int> Pile_Fenetre_Attribut1{};
inline Par_fenetre<int> Pile_Fenetre_Attribut2{};

// Kept while windows are open, since the toolbar then counts as hidden.
inline bool Menu_visible_avant_fenetre = true;
inline int Menu_Ordonnee_avant_fenetre = 0;
inline Forme_de_curseur Forme_curseur_avant_fenetre = FORME_CURSEUR_CIBLE;
inline bool Cacher_pinceau_avant_fenetre = false;

template <typename Value>
Value& Au_sommet(Par_fenetre<Value>& stack)
{
    return stack[Fenetre - 1];
}
