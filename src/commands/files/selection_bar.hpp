// The bar that moves over the file list: Principal_File_list_Position is the first entry shown and
// Principal_File_list_Decalage the bar's row. Nothing here draws.
#pragma once

#include "commands/files/file_list.hpp"

constexpr int NB_LIGNES_FILESELECT = 10;

// The entry under the bar; null when the list is empty.
const Element_fileselect* Determiner_element_de_la_liste();

// Brings the rows and the bar inside a list that has changed, on the same index if there is one.
void Ramener_la_barre_dans_la_liste();

void Select_Scroll_Down();
void Select_Scroll_Up();
// These two take the bar to the last or first row, and from there scroll by nine entries.
void Select_Page_Down();
void Select_Page_Up();
void Select_End();
void Select_Home();

// Selects the entry of this name, on the fifth row if the list allows; without one, the first.
void Placer_barre_de_selection_sur(std::string_view name);
