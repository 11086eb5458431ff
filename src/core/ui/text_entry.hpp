// Fields for a line of text or a number.
#pragma once

#include "core/ui/control_lists.hpp"
#include "core/ui/line_editor.hpp"

#include <string>
#include <string_view>

// A zone in a sunken frame, with room for this many characters.
const Fiche_bouton_special& Fenetre_Definir_bouton_saisie(int x, int y, int characters);

// Replaces what the field shows, and flushes it.
void Fenetre_Contenu_bouton_saisie(const Fiche_bouton_special& field, std::string_view text);

// Edits the text at this place of the top window, taking every key until Return or Escape. Escape
// puts the old text back and gives false.
bool Readline(int x, int y, std::string& text, int visible_width, Type_de_saisie kind);

// The same in a field.
bool Saisir_texte(const Fiche_bouton_special& field, std::string& text,
                  Type_de_saisie kind = SAISIE_TEXTE);

struct Bornes {
    int Min;
    int Max;
};

// A field that shows a number, right-aligned.
const Fiche_bouton_special& Definir_champ_numerique(int x, int y, int digits, int value);
void Afficher_nombre(const Fiche_bouton_special& field, int value);

// Lets the user edit the number, then brings it within the limits, shows it and returns it.
int Saisir_nombre(const Fiche_bouton_special& field, int value, Bornes limits);
