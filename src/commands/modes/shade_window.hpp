// What the shade editor shows of the current list.
#pragma once

#include "commands/entry_ranges.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/control_lists.hpp"

#include <optional>

constexpr int CASES_PAR_LIGNE = 64;

inline Fiche_shade& Liste_actuelle()
{
    return Shade_Liste[Shade_Actuel];
}

class Fenetre_de_shade {
public:
    enum : int {
        GRILLE = 1,
        CHOIX_DE_LISTE,
        CASES,
        ANNULER,
        OK,
        COPIER,
        COLLER,
        INSERER,
        SUPPRIMER,
        VIDER,
        INVERSER,
        ECHANGER,
        DESACTIVER,
        REACTIVER,
        PAS,
        DEFAIRE,
        TOUT_VIDER,
        MODE
    };

    // Opens the window and defines its controls.
    Fenetre_de_shade();

    // The list's number, cells, blocks, step and mode, and the two selections.
    void Afficher_tout_le_shade(Intervalle colours, Intervalle selected) const;

    // Lets the user type the list's step.
    void Saisir_le_pas() const;

private:
    const Fiche_bouton_special* step_field = nullptr;
};

// The tags and the ramp of the selected colours, and the number of a single one.
void Afficher_couleur_selectionnee(Intervalle colours);

// The tags of all cells, and the colour number of a single selected one.
void Afficher_cases_selectionnees(Intervalle selected);

// Nothing on a tag strip or outside the cells.
std::optional<int> Case_de_shade_sous_souris();

// Waits for a left click on a cell. The right button and Escape cancel.
std::optional<int> Attendre_click_dans_shade();
