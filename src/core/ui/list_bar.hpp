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

    // Serves the arrows, Page Up, Page Down, Home and End, and returns whether it was one of them.
    // A page key first takes the bar to the edge, and only then turns the page.
    bool Traiter_touche(u16 key);
};
