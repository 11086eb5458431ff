// What the dialogs of the commands share. One opens its window, draws it and defines its controls,
// then hands over to Faire_choisir or Dialoguer.
#pragma once

#include "core/screen/cursor_pair.hpp"
#include "core/state/input.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/window.hpp"
#include "core/ui/window_drawing.hpp"
#include "core/ui/window_events.hpp"

#include <functional>
#include <span>

// The buttons of Return and Escape.
void Definir_OK(Rectangle area);
void Definir_Annuler(Rectangle area);

// A number field at `place`, with its label on the same line from `label_x` on.
const Fiche_bouton_special& Definir_champ_etiquete(int label_x, std::string_view label, Point place,
                                                   int digits, int value);

// Points at the chosen one of these buttons from both sides, `gap` units away.
void Marquer_le_choix(std::span<const Rectangle> buttons, int chosen, int gap);

// The two words have the same width, so that one covers the other.
constexpr const char* Oui_ou_non(bool on)
{
    return on ? "YES" : " NO";
}

// What the help key does when it is also the shortcut of a button. With Shift it presses the button
// in any case.
enum Priorite_de_l_aide { BOUTON_D_ABORD, AIDE_D_ABORD };

// The help of a dialog: the section of a toolbar button, from one of its titles or from the top.
struct Sujet_d_aide {
    int Bouton;
    const char* Titre = nullptr;
    Priorite_de_l_aide Priorite = BOUTON_D_ABORD;
};

constexpr Sujet_d_aide SANS_AIDE = {BOUTON_AUCUN};

// Fenetre_Bouton_clicke, which also opens the help when its key is pressed.
int Lire_controle(Sujet_d_aide help);

// Shows the window until a control is hit, closes it and returns that control.
int Faire_choisir(Sujet_d_aide help);

// The numbers of the two controls that end a dialog.
struct Sorties {
    int Ok;
    int Annuler;
};

// Shows the window until one of them is hit, closes it and returns whether that was OK. `serve`
// gets the result of every other pass, also of those in which no control was hit.
bool Dialoguer(Sujet_d_aide help, Sorties exits, const std::function<void(int control)>& serve);
