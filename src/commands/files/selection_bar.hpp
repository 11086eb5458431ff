// The file list's bar. It outlives the list, in Principal_File_list_Position and
// Principal_File_list_Decalage, which these functions keep inside it. Nothing here draws.
#pragma once

#include "commands/files/file_list.hpp"
#include "core/ui/list_bar.hpp"

constexpr int NB_LIGNES_FILESELECT = 10;

// Where the bar stands now.
Barre_de_liste Barre_du_fileselect();

// The entry under the bar; null when the list is empty.
const Element_fileselect* Determiner_element_de_la_liste();

// Puts the bar on the nearest existing entry.
void Selectionner_l_element(int index);
void Select_Home();

// Selects the entry of this name, on the fifth row if the list allows; without one, the first.
void Placer_barre_de_selection_sur(std::string_view name);

// Returns whether the key is one of those that move a bar.
bool Deplacer_la_barre(u16 key);
