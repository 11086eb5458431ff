// A box in the middle of the screen with a message and a row of buttons.
#pragma once

#include "keytool/display.hpp"

#include <string_view>

namespace vostel {

struct Aspect_de_fenetre {
    int Largeur; // both in lines of text
    int Hauteur;
    Couleur Fond;
    Couleur Barre; // under the selected button
};

constexpr Aspect_de_fenetre FENETRE_ORDINAIRE = {30, 10, BLEU_ACIER, LAVANDE};
constexpr Aspect_de_fenetre FENETRE_D_ALERTE = {30, 12, OLIVE, TURQUOISE};

// '\n' separates the lines of the text, and the buttons; a line too wide for the box breaks at
// a space, and a box too low for its lines grows. The first button starts selected; Left
// and Right select, Return chooses. Returns the button, counted from 1. The box stays on the
// screen until the list is drawn again.
int Fenetre_choix(const Aspect_de_fenetre& look, std::string_view text, std::string_view buttons);

} // namespace vostel
