// The keys being edited and the cursor that moves over them. Nothing here draws.
#pragma once

#include "common/hot_keys.hpp"

namespace vostel {

constexpr int LIGNES_PAR_PAGE = 38;

// Both are parallel to ConfigTouche.
inline std::array<u16, NB_TOUCHES> Code_touche{};
inline std::array<bool, NB_TOUCHES> Erreur{}; // another record has the same key

inline int Position_curseur = 0; // the cursor's row on the page
inline int Decalage_curseur = 0; // the record in the first row

// The default keys, with the cursor on the first record.
void Initialiser_liste();

// The index of the record under the cursor.
int Fiche_courante();

// Recomputes Erreur. A removed key clashes with nothing.
void Test_duplic();

// Gives the record under the cursor this key.
void Attribuer_touche(u16 code);

// Takes its key from the record under the cursor, if it may do without one.
void Supprimer_touche();

void Scroll_haut();
void Scroll_bas();

// The cursor goes to the edge of the page; from there the page turns, keeping one row in view.
void Page_up();
void Page_down();

} // namespace vostel
