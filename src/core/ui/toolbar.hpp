// The toolbar's buttons: finding, pressing and releasing them.
#pragma once

#include "common/key_codes.hpp"
#include "core/ui/toolbar_layout.hpp"

// What pressing a button releases depends on its family.
enum Famille_de_bouton : u8 {
    FAMILLE_BOUTON_OUTIL = 1,    // drawing tools
    FAMILLE_BOUTON_INTERRUPTION, // tools that give way to the previous one when they end
    FAMILLE_BOUTON_ACTION,       // commands and dialogs
    FAMILLE_BOUTON_INDEPENDANT,  // releases nothing
    FAMILLE_BOUTON_EFFETS        // the drawing modes
};

using Commande = void (*)();

inline void Rien_du_tout() {}

struct Fiche_bouton {
    int Pos_X = 0; // toolbar units
    int Pos_Y = 0;
    int Largeur = 0; // one less than the width: the right edge is Pos_X + Largeur
    int Hauteur = 0;
    bool Enfonce = false;
    Forme_de_bouton Forme = FORME_BOUTON_RECTANGLE;
    Commande Action_gauche = Rien_du_tout;
    Commande Action_droite = Rien_du_tout;
    u16 Raccourci_gauche = SANS_RACCOURCI;
    u16 Raccourci_droite = SANS_RACCOURCI;
    Commande Action_relachement = Rien_du_tout;
    Famille_de_bouton Famille = FAMILLE_BOUTON_ACTION;
};

inline std::array<Fiche_bouton, NB_BOUTONS> Bouton{};

// Fills one row, leaving its shortcuts as they are.
void Initialiser_bouton(int index, Place_de_bouton place, Commande left, Commande right,
                        Commande release, Famille_de_bouton family);

// The first button under the mouse, or BOUTON_AUCUN.
int Numero_bouton_sous_souris();

// Draws the frame raised or pressed, on the screen and into the toolbar picture.
void Tracer_cadre_de_bouton_du_menu(int index, bool pressed);

// Raises a pressed button and runs its release command.
void Desenclencher_bouton(int index);

// Ends the grab, the lasso, the picker or the placing of the magnifier, if one is running.
void Relacher_les_interruptions();

// Releases the buttons that give way to this one, presses it and runs the command of the click.
void Enclencher_bouton(int index, int click);
