// The window in which a set of colours is marked, and the modes that are such a set.
#pragma once

#include "common/types.hpp"

#include <string_view>

enum Annulation { SANS_ANNULATION, AVEC_ANNULATION };

// Edits the table, in which 1 marks a colour. Returns whether the user left by OK. The help title
// is one of the drawing modes' section.
bool Menu_Tag_couleurs(std::string_view title, Table_de_couleurs& table, Annulation cancel,
                       const char* help_title = nullptr);

// Draws the mark beside one colour of the top window's grid, without flushing.
void Stencil_Tagger_couleur(u8 colour, u8 mark);

// OK switches the mode on.
void Bouton_Menu_Stencil();
void Bouton_Mask_Menu();

// The colours that no colour search may answer with.
void Menu_Couleurs_exclues();
