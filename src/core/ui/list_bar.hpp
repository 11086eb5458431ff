// A list that shows a few of its entries, with a bar on one of them. There is no screen in here.
#pragma once

#include "common/types.hpp"

struct Barre_de_liste {
    int Nb_elements;
    int Nb_visibles;
    int Position = 0; // the first entry shown
    int Decalage = 0; // the row of the bar

    int Selection() const { return Position + Decalage; }
    int Lignes_remplies() const;

    // Puts the bar on the nearest existing entry, scrolling no more than is needed.
    void Aller_a(int entry);
    // The same, with the entry in the middle row when the list allows it.
    void Centrer_sur(int entry);

    void Select_Scroll_Up() { Aller_a(Selection() - 1); }
    void Select_Scroll_Down() { Aller_a(Selection() + 1); }
    void Select_Home() { Aller_a(0); }
    void Select_End() { Aller_a(Nb_elements - 1); }
    // These first take the bar to the edge, and only then turn the page.
    void Select_Page_Up();
    void Select_Page_Down();

    // Makes the move of one of those six keys, and returns whether it was one.
    bool Traiter_touche(u16 key);
};
