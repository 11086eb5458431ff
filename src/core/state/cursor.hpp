// The mouse cursor, which the program draws itself.
#pragma once

#include "common/types.hpp"

// The first six are also the numbers of their sprites.
enum Forme_de_curseur : u8 {
    FORME_CURSEUR_FLECHE,
    FORME_CURSEUR_CIBLE,
    FORME_CURSEUR_CIBLE_PIPETTE,
    FORME_CURSEUR_ATTENTE,
    FORME_CURSEUR_MULTIDIRECTIONNEL,
    FORME_CURSEUR_HORIZONTAL,
    FORME_CURSEUR_RETICULE = 8,
    FORME_CURSEUR_LOUPE,
    FORME_CURSEUR_BROSSE_TOURNEE
};

inline Forme_de_curseur Forme_curseur = FORME_CURSEUR_CIBLE;
inline bool Cacher_curseur = false; // no cross and no drag cursor
inline bool Cacher_pinceau = false; // no paintbrush preview under the cross

// Calls of Effacer_curseur that no Afficher_curseur has answered yet. At 0 it is on the screen.
inline int Masquages_du_curseur = 1;

// Whether the mouse is over the toolbar or the split bar in this pass of the main loop, and
// whether it was in the last one.
inline bool Curseur_dans_menu = false;
inline bool Curseur_dans_menu_precedent = false;
