#include "commands/modes/grid_dialog.hpp"

#include "commands/dialog.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/ui/text_entry.hpp"

namespace {

enum : int { ANNULER = 1, OK, PAS_X, PAS_Y, DECALAGE_X, DECALAGE_Y };

// The grid along one axis. The offset stays below the step.
struct Axe {
    int Pas;
    int Decalage;
    Fiche_bouton_special Champ_du_pas{};
    Fiche_bouton_special Champ_du_decalage{};
};

// The label ends just before the field.
const Fiche_bouton_special& Definir_champ(int x, int y, std::string_view label, int value)
{
    Print_dans_fenetre(x - 2 - Largeur_du_texte(label), y + 2, label, CM_Fonce);
    return Definir_champ_numerique(x, y, 2, value);
}

void Disposer(Axe& across, Axe& down)
{
    Ouvrir_fenetre(133, 98, "Grid");
    Fenetre_Definir_bouton_normal({12, 72, 51, 14}, "Cancel", SANS_SOULIGNE, SDLK_ESCAPE);
    Fenetre_Definir_bouton_normal({70, 72, 51, 14}, "OK", SANS_SOULIGNE, SDLK_RETURN);
    across.Champ_du_pas = Definir_champ(37, 24, "X:", across.Pas);
    down.Champ_du_pas = Definir_champ(37, 45, "Y:", down.Pas);
    across.Champ_du_decalage = Definir_champ(95, 24, "dX:", across.Decalage);
    down.Champ_du_decalage = Definir_champ(95, 45, "dY:", down.Decalage);
    Presenter_fenetre();
}

void Saisir_le_pas(Axe& axis)
{
    axis.Pas = Saisir_nombre(axis.Champ_du_pas, axis.Pas, {1, PAS_MAX_GRILLE});
    axis.Decalage = std::min(axis.Decalage, axis.Pas - 1);
    Afficher_nombre(axis.Champ_du_decalage, axis.Decalage);
}

void Saisir_le_decalage(Axe& axis)
{
    axis.Decalage = Saisir_nombre(axis.Champ_du_decalage, axis.Decalage, {0, axis.Pas - 1});
}

} // namespace

void Bouton_Menu_Grille()
{
    // pimb.cfg may hold a larger offset; its remainder stands for the same grid.
    Axe across = {Snap_Largeur, Snap_Decalage_X % Snap_Largeur};
    Axe down = {Snap_Hauteur, Snap_Decalage_Y % Snap_Hauteur};
    Disposer(across, down);

    int control = AUCUN_CONTROLE;
    while (control != OK && control != ANNULER) {
        control = Attendre_controle({BOUTON_EFFETS, "GRID"});
        switch (control) {
        case PAS_X: Saisir_le_pas(across); break;
        case PAS_Y: Saisir_le_pas(down); break;
        case DECALAGE_X: Saisir_le_decalage(across); break;
        case DECALAGE_Y: Saisir_le_decalage(down); break;
        default: break;
        }
    }

    // Before the window closes, since that puts the paintbrush back on the grid.
    if (control == OK) {
        Snap_Largeur = across.Pas;
        Snap_Hauteur = down.Pas;
        Snap_Decalage_X = across.Decalage;
        Snap_Decalage_Y = down.Decalage;
        Snap_Mode = true;
    }
    Fermer_fenetre();
}
