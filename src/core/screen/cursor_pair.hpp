// The program draws its own mouse cursor into the surface, so it must be taken off before the
// screen under it, the views or its shape change, and put back afterwards.
#pragma once

// Drawing knows how to draw it; start-up binds these. Pairs may nest: only the outermost one
// touches the screen.
inline void (*Effacer_curseur)() = nullptr;
inline void (*Afficher_curseur)() = nullptr;

// Keeps the cursor off the screen until the end of the scope.
class Curseur_masque {
public:
    Curseur_masque() { Effacer_curseur(); }
    ~Curseur_masque() { Afficher_curseur(); }
    Curseur_masque(const Curseur_masque&) = delete;
    Curseur_masque& operator=(const Curseur_masque&) = delete;
};
