/*
 * Edits the grid on two local axes and copies them to the Snap_ globals only on OK, so Cancel
 * changes nothing. Each edit of a step also corrects the offset of the same axis, to keep it from
 * 0 to step - 1.
 */
#include "commands/modes/grid_dialog.hpp"

#include "commands/dialog.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/text_entry.hpp"
#include "core/view/view_geometry.hpp"

namespace {

// In the creation order of Disposer: Cancel and OK, then both steps, then both offsets.
enum : int { ANNULER = 1, OK, PAS_X, PAS_Y, DECALAGE_X, DECALAGE_Y };

// The grid along one axis. The offset stays below the step.
struct Axe {
    int Pas;
    int Decalage;
    Fiche_bouton_special Champ_du_pas{};
    Fiche_bouton_special Champ_du_decalage{};
};

void Disposer(Axe& across, Axe& down)
{
    Ouvrir_fenetre(133, 98, "Grid");
    Definir_Annuler({12, 72, 51, 14});
    Definir_OK({70, 72, 51, 14});
    across.Champ_du_pas = Definir_champ_etiquete(19, "X:", {37, 24}, 2, across.Pas);
    down.Champ_du_pas = Definir_champ_etiquete(19, "Y:", {37, 45}, 2, down.Pas);
    across.Champ_du_decalage = Definir_champ_etiquete(69, "dX:", {95, 24}, 2, across.Decalage);
    down.Champ_du_decalage = Definir_champ_etiquete(69, "dY:", {95, 45}, 2, down.Decalage);
}

void Saisir_le_pas(Axe& axis)
{
    axis.Pas = Saisir_nombre(axis.Champ_du_pas, axis.Pas, {1, PAS_MAX_GRILLE});
    // A step cut from 16 to 8 brings an offset of 12 down to 7. The offset's field is then
    // redrawn, as its number may have changed without being edited.
    axis.Decalage = std::min(axis.Decalage, axis.Pas - 1);
    Afficher_nombre(axis.Champ_du_decalage, axis.Decalage);
}

void Saisir_le_decalage(Axe& axis)
{
    // A step of 1 leaves 0 as the sole offset.
    axis.Decalage = Saisir_nombre(axis.Champ_du_decalage, axis.Decalage, {0, axis.Pas - 1});
}

} // namespace

void Bouton_Menu_Grille()
{
    // pimb.cfg may hold a larger offset; its remainder stands for the same grid.
    Axe across = {Snap_Largeur, Snap_Decalage_X % Snap_Largeur};
    // With a step of 8, a stored offset of 10 becomes 2.
    Axe down = {Snap_Hauteur, Snap_Decalage_Y % Snap_Hauteur};
    Disposer(across, down);

    const bool accepted = Dialoguer({BOUTON_EFFETS, "GRID"}, {OK, ANNULER}, [&](int control) {
        switch (control) {
        case PAS_X: Saisir_le_pas(across); break;
        case PAS_Y: Saisir_le_pas(down); break;
        case DECALAGE_X: Saisir_le_decalage(across); break;
        case DECALAGE_Y: Saisir_le_decalage(down); break;
        default: break;
        }
    });
    if (accepted) {
        const Curseur_masque hidden;
        Snap_Largeur = across.Pas;
        Snap_Hauteur = down.Pas;
        Snap_Decalage_X = across.Decalage;
        Snap_Decalage_Y = down.Decalage;
        Snap_Mode = true;
        // Comes last, once the new grid and Snap_Mode are in place.
        Calculer_coordonnees_pinceau();
    }
}
