// The controls of each open window. Whatever their kind, they are numbered from 1 in the order of
// their definition. A record stays valid until its window closes.
#pragma once

#include "common/geometry.hpp"
#include "core/state/windows.hpp"

#include <forward_list>

struct Fiche_controle {
    int Numero;
    int Pos_X; // window units
    int Pos_Y;
    int Largeur;
    int Hauteur;

    Rectangle Zone() const { return {Pos_X, Pos_Y, Largeur, Hauteur}; }
};

struct Fiche_bouton_normal : Fiche_controle {
    u16 Raccourci;
};

// The grid of all 256 colours.
struct Fiche_bouton_palette : Fiche_controle {};

struct Fiche_bouton_scroller : Fiche_controle {
    int Nb_elements;
    int Nb_visibles;
    int Position;        // the first item shown, 0..Nb_elements - Nb_visibles
    int Hauteur_curseur; // of the thumb
};

// An invisible zone, or a text field.
struct Fiche_bouton_special : Fiche_controle {};

// Newest first, so that the control defined last wins where two overlap.
inline Par_fenetre<std::forward_list<Fiche_bouton_normal>> Pile_Fenetre_Liste_boutons_normal;
inline Par_fenetre<std::forward_list<Fiche_bouton_palette>> Pile_Fenetre_Liste_boutons_palette;
inline Par_fenetre<std::forward_list<Fiche_bouton_scroller>> Pile_Fenetre_Liste_boutons_scroller;
inline Par_fenetre<std::forward_list<Fiche_bouton_special>> Pile_Fenetre_Liste_boutons_special;
inline Par_fenetre<int> Pile_Nb_boutons_fenetre{};

// Takes the top window's next number.
inline Fiche_controle Nouveau_controle(Rectangle area)
{
    return {++Au_sommet(Pile_Nb_boutons_fenetre), area.X, area.Y, area.Largeur, area.Hauteur};
}

inline void Oublier_les_controles()
{
    Au_sommet(Pile_Fenetre_Liste_boutons_normal).clear();
    Au_sommet(Pile_Fenetre_Liste_boutons_palette).clear();
    Au_sommet(Pile_Fenetre_Liste_boutons_scroller).clear();
    Au_sommet(Pile_Fenetre_Liste_boutons_special).clear();
    Au_sommet(Pile_Nb_boutons_fenetre) = 0;
}
