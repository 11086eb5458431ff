/*
 * Runs the window in which the shade lists are edited. The base class opens and draws it, and
 * Dialoguer hands control numbers to Servir, which first updates the two selections, then carries
 * out a button's action or, with no mouse button down, reads the keys. The actions change the
 * global lists directly, through the cell functions of shade_edits. Bouton_Shade_Menu therefore
 * copies the lists beforehand and puts them back on Cancel.
 */
#include "commands/modes/shade_editor.hpp"

#include "commands/colour_range.hpp"
#include "commands/dialog.hpp"
#include "commands/modes/mode_switches.hpp"
#include "commands/modes/shade_edits.hpp"
#include "commands/modes/shade_options.hpp"
#include "commands/modes/shade_window.hpp"
#include "common/numbers.hpp"
#include "core/ui/colour_pick.hpp"
#include "core/ui/palette_grid.hpp"
#include "drawing/shade_tables.hpp"

namespace {

// How many cells an arrow key moves by; 0 for any other key.
int Pas_des_fleches()
{
    switch (Touche) {
    case SDLK_UP: return -CASES_PAR_LIGNE;
    case SDLK_DOWN: return CASES_PAR_LIGNE;
    case SDLK_LEFT: return -1;
    case SDLK_RIGHT: return 1;
    default: return 0;
    }
}

// Edits Shade_Liste and Shade_Actuel in place.
class Editeur_de_shade : Fenetre_de_shade {
public:
    // Returns whether the user left by OK.
    bool Menu_Shade();

private:
    void Servir(int control);
    void Servir_les_selections(int control);
    void Servir_les_touches();
    void Servir_le_controle(int control);

    // Each returns whether it took place.
    bool Operer(int control, Cases_de_shade& cells);
    bool Echanger(Cases_de_shade& cells);

    Selection colours;
    Selection selection; // of cells
    // Starts as the list shown on opening, so Paste before any Copy brings in those cells. It is
    // kept when another list is chosen, which lets cells be copied from list to list.
    Cases_de_shade clipboard = Liste_actuelle().Cases;
    Cases_de_shade undo_copy = Liste_actuelle().Cases;
    // The base class is constructed before the members, so the window's palette already exists
    // when Derniere_palette is called.
    Choix_de_couleur pick{Derniere_palette()};
    bool button_was_down = false;
};

bool Editeur_de_shade::Menu_Shade()
{
    Afficher_tout_le_shade(colours.Etendue(), selection.Etendue());
    return Dialoguer({BOUTON_EFFETS, "SHADE", AIDE_D_ABORD}, {OK, ANNULER},
                     [this](int control) { Servir(control); });
}

void Editeur_de_shade::Servir(int control)
{
    Servir_les_selections(control);
    // Clicks on the palette and the cells only move a selection, which has been redrawn by now.
    // The other controls may change the list itself, so everything is redrawn.
    if (control > AUCUN_CONTROLE && control != GRILLE && control != CASES) {
        Servir_le_controle(control);
        Afficher_tout_le_shade(colours.Etendue(), selection.Etendue());
    } else if (Mouse_K == CLIC_AUCUN) {
        Servir_les_touches();
    }
    // Set last, because Servir_les_selections needs the state of the previous call to tell a drag
    // from a new click.
    button_was_down = Mouse_K != CLIC_AUCUN;
}

void Editeur_de_shade::Servir_les_selections(int control)
{
    const auto picked = pick.Lire(control);
    if (picked && colours.Pointer(picked->Couleur, pick.Glissement()))
        Afficher_couleur_selectionnee(colours.Etendue());

    const auto cell = control == CASES ? Case_de_shade_sous_souris() : std::nullopt;
    if (cell && selection.Pointer(*cell, button_was_down))
        Afficher_cases_selectionnees(selection.Etendue());
}

void Editeur_de_shade::Servir_les_touches()
{
    if (const int step = Pas_des_crochets(); step != 0 && colours.Etendue().Unique()) {
        colours = Selection(Modulo(colours.Etendue().Premier + step, NB_COULEURS));
        Afficher_couleur_selectionnee(colours.Etendue());
    }
    if (const int step = Pas_des_fleches(); step != 0 && selection.Etendue().Unique()) {
        // From cell 10, Up gives 10 - 64 = -54, which is held at 0; cells stop at the ends where
        // colours wrap round.
        selection = Selection(std::clamp(selection.Etendue().Premier + step, 0, DERNIERE_CASE));
        Afficher_cases_selectionnees(selection.Etendue());
    }
}

void Editeur_de_shade::Servir_le_controle(int control)
{
    switch (control) {
    case CHOIX_DE_LISTE:
        Shade_Actuel = Au_sommet(Pile_Fenetre_Attribut2);
        // Undo must not bring the former list's cells into this one.
        undo_copy = Liste_actuelle().Cases;
        break;
    case COPIER: clipboard = Liste_actuelle().Cases; break;
    case PAS: Saisir_le_pas(); break;
    case MODE: Liste_actuelle().Boucle = Mode_de_shade_suivant(Liste_actuelle().Boucle); break;
    default:
        // The copy is taken before the change but kept only if one took place, so a cancelled swap
        // leaves Undo as it was. Undo goes through here too, so a second Undo brings back what the
        // first took away.
        if (const Cases_de_shade before = Liste_actuelle().Cases;
            Operer(control, Liste_actuelle().Cases))
            undo_copy = before;
    }
}

bool Editeur_de_shade::Operer(int control, Cases_de_shade& cells)
{
    const Intervalle range = selection.Etendue();
    const bool right_click = Clic_droit_sur_le_controle();
    switch (control) {
    case COLLER: cells = clipboard; break;
    case DEFAIRE: cells = undo_copy; break;
    case TOUT_VIDER: cells.fill(CASE_VIDE); break;
    case INVERSER: Inverser_bloc(cells, range); break;
    case DESACTIVER:
    case REACTIVER: Desactiver_cases(range, control == DESACTIVER, cells); break;
    case INSERER:
        selection = Selection(Placer_couleurs(colours.Etendue(), range, right_click, cells));
        break;
    case SUPPRIMER:
        Supprimer_shade(range, cells);
        selection = Selection(range.Premier);
        break;
    case VIDER:
        if (right_click)
            selection = Selection(Isoler_cases(range, cells));
        else
            Vider_cases(range, cells);
        break;
    case ECHANGER: return Echanger(cells);
    default: return false;
    }
    return true;
}

bool Editeur_de_shade::Echanger(Cases_de_shade& cells)
{
    const auto destination = Attendre_click_dans_shade();
    if (!destination)
        return false;
    const Intervalle target = Bloc_pose_en(*destination, selection.Etendue(), NB_CASES_SHADE);
    Swap_shade(selection.Etendue().Premier, target, cells);
    selection = Selection(target);
    return true;
}

} // namespace

void Bouton_Shade_Menu()
{
    // The scroller changes Shade_Actuel as well, so the number is kept along with the lists.
    const auto kept_lists = Shade_Liste;
    const int kept_number = Shade_Actuel;
    if (Editeur_de_shade().Menu_Shade()) {
        Calculer_tables_de_shade();
        Activer_l_effet(Shade_Mode);
    } else {
        Shade_Liste = kept_lists;
        Shade_Actuel = kept_number;
    }
}
