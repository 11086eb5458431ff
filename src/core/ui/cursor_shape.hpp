#pragma once

#include "core/screen/cursor_pair.hpp"
#include "core/state/cursor.hpp"

// Gives the cursor another shape, such as the hourglass, until the end of the scope.
class Curseur_provisoire {
public:
    explicit Curseur_provisoire(Forme_de_curseur shape) { Prendre(shape); }
    ~Curseur_provisoire() { Prendre(previous); }
    Curseur_provisoire(const Curseur_provisoire&) = delete;
    Curseur_provisoire& operator=(const Curseur_provisoire&) = delete;

private:
    static void Prendre(Forme_de_curseur shape)
    {
        const Curseur_masque hidden;
        Forme_curseur = shape;
    }

    Forme_de_curseur previous = Forme_curseur;
};
