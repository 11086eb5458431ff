// What every dialog of a command needs: the window toolkit, and the help key.
#pragma once

#include "core/screen/cursor_pair.hpp"
#include "core/state/input.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/window.hpp"
#include "core/ui/window_drawing.hpp"
#include "core/ui/window_events.hpp"

// What the help key does when it is also the shortcut of a button. With Shift it presses the button
// in any case.
enum Priorite_de_l_aide { BOUTON_D_ABORD, AIDE_D_ABORD };

// The help of a dialog: the section of a toolbar button, from one of its titles or from the top.
struct Sujet_d_aide {
    int Bouton;
    const char* Titre = nullptr;
    Priorite_de_l_aide Priorite = BOUTON_D_ABORD;
};

// Fenetre_Bouton_clicke, which also opens the help when its key is pressed.
int Lire_controle(Sujet_d_aide help);

// The same, until a control is hit.
int Attendre_controle(Sujet_d_aide help);
