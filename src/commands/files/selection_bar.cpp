#include "commands/files/selection_bar.hpp"

#include "common/numbers.hpp"
#include "core/state/file_selector.hpp"

#include <algorithm>

namespace {

constexpr int DERNIERE_LIGNE = NB_LIGNES_FILESELECT - 1;
constexpr int LIGNE_DU_MILIEU = 4;

int Rang_selectionne()
{
    return Principal_File_list_Position + Principal_File_list_Decalage;
}

// The rows begin as near to `first_shown` as they can with that entry among them.
void Selectionner(int index, int first_shown = Principal_File_list_Position)
{
    const int last = Max(Liste_Nb_elements() - 1, 0);
    index = std::clamp(index, 0, last);
    first_shown = std::clamp(first_shown, index - DERNIERE_LIGNE, index);
    Principal_File_list_Position = std::clamp(first_shown, 0, Max(last - DERNIERE_LIGNE, 0));
    Principal_File_list_Decalage = index - Principal_File_list_Position;
}

void Changer_de_page(int edge_row, int step)
{
    const bool on_the_edge = Principal_File_list_Decalage == edge_row;
    Selectionner(Principal_File_list_Position + edge_row + (on_the_edge ? step : 0));
}

} // namespace

const Element_fileselect* Determiner_element_de_la_liste()
{
    return Liste_du_fileselect.empty() ? nullptr : &Liste_du_fileselect[Rang_selectionne()];
}

void Ramener_la_barre_dans_la_liste()
{
    Selectionner(Rang_selectionne());
}

void Select_Scroll_Down()
{
    Selectionner(Rang_selectionne() + 1);
}

void Select_Scroll_Up()
{
    Selectionner(Rang_selectionne() - 1);
}

void Select_Page_Down()
{
    Changer_de_page(DERNIERE_LIGNE, DERNIERE_LIGNE);
}

void Select_Page_Up()
{
    Changer_de_page(0, -DERNIERE_LIGNE);
}

void Select_End()
{
    Selectionner(Liste_Nb_elements() - 1);
}

void Select_Home()
{
    Selectionner(0);
}

void Placer_barre_de_selection_sur(std::string_view name)
{
    const int index = Position_fichier_dans_liste(name);
    Selectionner(index, index - LIGNE_DU_MILIEU);
}
