/*
 * Each move copies the two globals into a Barre_de_liste, lets that work out the new place, and
 * has Retenir write both values back together.
 */
#include "commands/files/selection_bar.hpp"

#include "core/state/file_selector.hpp"

namespace {

void Retenir(const Barre_de_liste& bar)
{
    Principal_File_list_Position = bar.Position;
    Principal_File_list_Decalage = bar.Decalage;
}

} // namespace

Barre_de_liste Barre_du_fileselect()
{
    return {Liste_Nb_elements(), NB_LIGNES_FILESELECT, Principal_File_list_Position,
            Principal_File_list_Decalage};
}

// The pointer leads into Liste_du_fileselect itself, so it must not be kept across a new reading
// or sorting of the list.
const Element_fileselect* Determiner_element_de_la_liste()
{
    if (Liste_du_fileselect.empty())
        return nullptr;
    return &Liste_du_fileselect[Barre_du_fileselect().Selection()];
}

void Selectionner_l_element(int index)
{
    Barre_de_liste bar = Barre_du_fileselect();
    bar.Aller_a(index);
    Retenir(bar);
}

void Select_Home()
{
    Selectionner_l_element(0);
}

void Placer_barre_de_selection_sur(std::string_view name)
{
    Barre_de_liste bar = Barre_du_fileselect();
    bar.Centrer_sur(Position_fichier_dans_liste(name));
    Retenir(bar);
}

bool Deplacer_la_barre(u16 key)
{
    Barre_de_liste bar = Barre_du_fileselect();
    const bool served = bar.Traiter_touche(key);
    Retenir(bar);
    return served;
}
