/*
 * Runs the palette window on a private copy of the palette and gives it to the picture when OK is
 * chosen. Servir, handed to Dialoguer, treats the colour pick, then the control, then, once no
 * mouse button is held, the keys and the pending refresh. Gauge moves go straight to the copy,
 * while other changes pass through Conclure_l_operation, which keeps a palette to go back to.
 * Edits that renumber pixels change the picture at once, after a backup that Terminer returns to
 * on cancel.
 */
#include "commands/palette/palette_editor.hpp"

#include "commands/colour_range.hpp"
#include "commands/dialog.hpp"
#include "commands/palette/palette_edits.hpp"
#include "commands/palette/palette_reduction.hpp"
#include "commands/palette/palette_window.hpp"
#include "common/numbers.hpp"
#include "core/screen/palette_output.hpp"
#include "core/state/graphics.hpp"
#include "core/state/picture.hpp"
#include "core/ui/colour_pick.hpp"
#include "core/ui/palette_grid.hpp"
#include "core/ui/palette_strip.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/pages.hpp"

namespace {

class Editeur_de_palette : Fenetre_de_palette {
public:
    void Executer();

private:
    void Servir(int control);
    void Servir_le_choix_de_couleur(int control);
    void Servir_le_controle(int control);
    void Servir_les_touches();
    void Terminer(bool accepted);

    void Selectionner(Selection chosen);
    void Suivre_les_jauges(int extra_steps);
    void Montrer_la_palette();

    // Each returns whether it took place.
    bool Operer(int control);
    bool Degrader();
    bool Envoyer_le_bloc(int control);

    void Conclure_l_operation(const Fiche_palette& to_undo);
    void Reduire();
    void Remplir_les_inutilisees();
    void Remettre_les_couleurs_du_menu();
    void Garder_l_interface_lisible();
    void Creer_la_page_d_undo();
    void Remapper(const Table_de_couleurs& table);

    // Declared before undo_copy, which is initialised from it: members are built in order of
    // declaration.
    Fiche_palette palette = Principal_Palette;
    Fiche_palette undo_copy = palette;
    Selection selection{Fore_color};
    Choix_de_couleur pick{Derniere_palette()};
    Histogramme counts{}; // as of the last count
    bool undo_page_created = false;
    // Set when the colours on screen change, and consumed by Servir after the mouse button is
    // released.
    bool needs_refresh = false;
};

void Editeur_de_palette::Executer()
{
    Selectionner(selection);
    if (Config.Nb_couleurs_auto)
        Compter_nb_couleurs_utilisees(counts);
    Terminer(Dialoguer({BOUTON_PALETTE}, {OK, ANNULER}, [this](int control) { Servir(control); }));
}

void Editeur_de_palette::Servir(int control)
{
    Servir_le_choix_de_couleur(control);
    Servir_le_controle(control);
    // The interface keeps its entries while a gauge is dragged, or it would flicker.
    if (Mouse_K != CLIC_AUCUN)
        return;
    Servir_les_touches();
    if (std::exchange(needs_refresh, false))
        Rafraichir(palette);
}

void Editeur_de_palette::Servir_le_choix_de_couleur(int control)
{
    // The pick behind the window prints the components of the picture's palette.
    const Valeur_temporaire as_edited(Principal_Palette, palette);
    const auto picked = pick.Lire(control);
    if (!picked)
        return;
    if (picked->Clic == CLIC_DROIT) {
        Back_color = picked->Couleur;
        Afficher_echantillon();
    } else if (selection.Pointer(picked->Couleur, pick.Glissement())) {
        // A fresh click starts a new undo step: the gauges save nothing themselves, so DEFAIRE
        // takes back their moves since that click or the last operation. Sliding on merely extends
        // the selection.
        if (!pick.Glissement()) {
            Fore_color = picked->Couleur;
            undo_copy = palette;
        }
        Afficher_selection(selection.Etendue(), palette);
    }
}

void Editeur_de_palette::Servir_le_controle(int control)
{
    switch (control) {
    case JAUGE_ROUGE:
    case JAUGE_VERTE:
    case JAUGE_BLEUE: Suivre_les_jauges(0); break;
    case ECLAIRCIR: Suivre_les_jauges(1); break;
    case ASSOMBRIR: Suivre_les_jauges(-1); break;
    case LETTRES_DES_JAUGES: Basculer_les_lettres_des_jauges(); break;
    case COMPTER: Compter_nb_couleurs_utilisees(counts); break;
    case REDUCTIONS_PREDEFINIES: Suivre_la_reduction_predefinie(); break;
    case CHAMP_DE_REDUCTION: Saisir_la_cible_de_reduction(); break;
    default:
        // The copy is taken before Operer changes anything, and is kept only if it reports a
        // change. TRIER passes the existing undo copy, so DEFAIRE after a sort returns to that
        // older palette.
        if (const Fiche_palette before = palette; Operer(control))
            Conclure_l_operation(control == TRIER ? undo_copy : before);
    }
}

void Editeur_de_palette::Servir_les_touches()
{
    // Only a single selected colour can be stepped, and Modulo brings a step past one end back in
    // at the other.
    if (const int step = Pas_des_crochets(); step != 0 && selection.Etendue().Unique())
        Selectionner(Selection(Modulo(Fore_color + step, NB_COULEURS)));
    if (const int step = Pas_des_crochets(TOUCHE_SHIFT); step != 0) {
        Back_color = Modulo(Back_color + step, NB_COULEURS);
        Afficher_echantillon();
    }
    if (Touche == SDLK_BACKSPACE) {
        const Fiche_palette before = palette;
        Remettre_les_couleurs_du_menu();
        Conclure_l_operation(before);
    }
}

void Editeur_de_palette::Terminer(bool accepted)
{
    const Curseur_masque hidden;
    // A backup made earlier by a remap serves here too. It must exist before Principal_Palette
    // changes, or undo would have no old palette to return to.
    if (accepted && palette != Principal_Palette) {
        Creer_la_page_d_undo();
        Principal_Palette = palette;
    }
    Desenclencher_bouton(BOUTON_PALETTE);
    Recadrer_palette();
    // On cancel the palette was never stored, but a remap has already changed the pixels; pressing
    // undo puts them back and redraws, so Tout_reafficher is left to the other case.
    if (!accepted && undo_page_created)
        Enclencher_bouton(BOUTON_UNDO, CLIC_GAUCHE);
    else
        Tout_reafficher();
}

void Editeur_de_palette::Selectionner(Selection chosen)
{
    selection = chosen;
    Fore_color = selection.Etendue().Premier;
    Afficher_selection(selection.Etendue(), palette);
}

void Editeur_de_palette::Suivre_les_jauges(int extra_steps)
{
    Jauges.Monter(extra_steps);
    Jauges.Appliquer(palette);
    // Each call redraws the whole window, so a range goes out as one palette.
    if (const auto [first, last] = selection.Etendue(); first == last)
        Set_color(first, palette[first]);
    else
        Set_palette(palette);
    needs_refresh = true;
}

void Editeur_de_palette::Montrer_la_palette()
{
    Set_palette(palette);
    needs_refresh = true;
}

bool Editeur_de_palette::Operer(int control)
{
    const Intervalle range = selection.Etendue();
    switch (control) {
    case DEFAUT: palette = Palette_defaut; break;
    // Conclure_l_operation then saves the palette that was replaced, so a second DEFAIRE brings
    // the changes back.
    case DEFAIRE: palette = undo_copy; break;
    case GRISER: Griser_palette(range, palette); break;
    case NEGATIF: Negatif_de_palette(range, palette); break;
    case INVERSER: Inverser_couleurs(range, palette); break;
    // Same palette change as INVERSER, but the pixels follow their colours, so the picture keeps
    // its look.
    case X_INVERSER: Remapper(Inverser_couleurs(range, palette)); break;
    case TRIER: Trier_palette(palette); break;
    case REDUIRE: Reduire(); break;
    case REMPLIR_INUTILISEES: Remplir_les_inutilisees(); break;
    case DEGRADER: return Degrader();
    case COPIER:
    case ECHANGER:
    case X_ECHANGER: return Envoyer_le_bloc(control);
    default: return false;
    }
    return true;
}

bool Editeur_de_palette::Degrader()
{
    // A copy, so that a second end asked for here does not widen the user's selection.
    Selection ends = selection;
    if (ends.Etendue().Unique()) {
        const auto other_end = Attendre_click_dans_palette(Derniere_palette());
        if (!other_end)
            return false;
        ends.Pointer(*other_end, true);
    }
    Degrader_palette(ends.Etendue(), palette);
    return true;
}

bool Editeur_de_palette::Envoyer_le_bloc(int control)
{
    const Intervalle block = selection.Etendue();
    const auto destination = Attendre_click_dans_palette(Derniere_palette());
    // Returning false keeps the undo copy untouched when the pick is cancelled or the block would
    // land on itself.
    if (!destination || *destination == block.Premier)
        return false;
    const Intervalle target = Bloc_pose_en(*destination, block, NB_COULEURS);
    if (control == COPIER)
        Copier_couleurs(block.Premier, target, palette);
    else if (control == ECHANGER)
        Swap(block.Premier, target, palette);
    else
        Remapper(Swap(block.Premier, target, palette));
    Selectionner(Selection(target));
    return true;
}

void Editeur_de_palette::Conclure_l_operation(const Fiche_palette& to_undo)
{
    undo_copy = to_undo;
    // The gauges take the new palette as their reference; without that, the next move would start
    // from the colours before the operation.
    Jauges.Afficher_les_jauges(selection.Etendue(), palette);
    Montrer_la_palette();
}

void Editeur_de_palette::Reduire()
{
    // The reduction is given the use of each colour, and an earlier remap may have made the last
    // count stale.
    Compter_nb_couleurs_utilisees(counts);
    Remapper(Reduce_palette(Cible_de_reduction(), palette, counts));
    Garder_l_interface_lisible();
}

void Editeur_de_palette::Remplir_les_inutilisees()
{
    Compter_nb_couleurs_utilisees(counts);
    Remplir_couleurs_inutilisees(selection.Etendue(), palette, counts);
    // A range of one gives all unused entries the same colour, which could leave the interface
    // without contrast.
    if (selection.Etendue().Unique())
        Garder_l_interface_lisible();
}

void Editeur_de_palette::Remettre_les_couleurs_du_menu()
{
    Compter_nb_couleurs_utilisees(counts);
    Remapper(Remettre_proprement_les_couleurs_du_menu(palette, counts));
    // The remap has moved pixels to other indices, so the count is taken again.
    Compter_nb_couleurs_utilisees(counts);
}

void Editeur_de_palette::Garder_l_interface_lisible()
{
    const int used = Compter_nb_couleurs_utilisees(counts);
    // With so few in use, the four entries taken hold no pixel to remap.
    if (Config.Couleurs_securite && used < NB_COULEURS_MENU)
        Remettre_proprement_les_couleurs_du_menu(palette, counts);
}

void Editeur_de_palette::Creer_la_page_d_undo()
{
    // Only the first call reaches Backup. With a second page, the single undo of a cancel would
    // not reach the original picture.
    if (!std::exchange(undo_page_created, true))
        Backup();
}

void Editeur_de_palette::Remapper(const Table_de_couleurs& table)
{
    Creer_la_page_d_undo();
    Remap_image_HIGH(table);
}

} // namespace

void Bouton_Palette()
{
    Editeur_de_palette().Executer();
}
