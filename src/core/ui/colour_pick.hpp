// The ways in which a window lets the user point at a colour.
#pragma once

#include "core/ui/control_lists.hpp"

#include <functional>
#include <optional>

struct Couleur_designee {
    u8 Couleur;
    int Clic; // CLIC_GAUCHE or CLIC_DROIT
};

// The screen's colour at the mouse, under the cursor.
u8 Couleur_sous_souris();

// Shows the target cursor until a left click where the predicate holds. The right button and Escape
// cancel, which gives false.
bool Attendre_click_sur_cible(const std::function<bool()>& mouse_on_target);

// Waits in that way for a cell of the grid or a pixel outside the window.
std::optional<u8> Attendre_click_dans_palette(const Fiche_bouton_palette& grid);

// Takes the windows off the screen until the user has clicked a colour or pressed Escape.
std::optional<Couleur_designee> Recuperer_couleur_derriere_fenetre();

// The colour pick of a window with a palette grid. Give it each result of Fenetre_Bouton_clicke.
class Choix_de_couleur {
public:
    explicit Choix_de_couleur(const Fiche_bouton_palette& grid) : grid_number(grid.Numero) {}

    // The colour pointed at in this pass: by a press or a drag on the grid or outside the window,
    // or behind the window after the key ',' or '`'. A button held still points only once.
    std::optional<Couleur_designee> Lire(int control);

    // Whether that colour came from a button that was already down: the user is dragging.
    bool Glissement() const { return dragging; }

private:
    int grid_number;
    Point last_mouse;
    int last_click = 0;
    bool dragging = false;
};
