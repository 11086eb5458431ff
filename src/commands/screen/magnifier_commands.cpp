/*
 * Turns the magnifier on and off and changes its factor. Preparer_la_loupe saves the view's
 * offsets before the magnifier opens or its placing starts, and Bouton_desenclencher_Loupe puts
 * them back, so each way of opening must go through it first.
 */
#include "commands/screen/magnifier_commands.hpp"

#include "commands/dialog.hpp"
#include "core/state/config.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/keyboard_actions.hpp"
#include "drawing/tools/magnifier_placing.hpp"
#include "drawing/tools/operation_stack.hpp"

#include <string>

namespace {

enum : int { ANNULER = 1, PREMIER_FACTEUR };

constexpr int FACTEURS_PAR_RANGEE = 4;

bool Loupe_en_service()
{
    return Loupe_Mode || Operation_en_cours == OP_LOUPE;
}

void Preparer_la_loupe()
{
    Ancien_Principal_Decalage_X = Principal_Decalage_X;
    Ancien_Principal_Decalage_Y = Principal_Decalage_Y;
    Calculer_donnees_loupe();
}

int Demander_le_facteur()
{
    Ouvrir_fenetre(141, 114, "Zoom factors");
    Definir_Annuler({45, 88, 51, 14});
    for (int index = 0; index < NB_FACTEURS_ZOOM; ++index) {
        const int column = index % FACTEURS_PAR_RANGEE;
        const int row = index / FACTEURS_PAR_RANGEE;
        const int factor = FACTEUR_ZOOM[index];
        // Index 5 goes to column 1 of row 1, at x 41 and y 45, with the key F6.
        Fenetre_Definir_bouton_normal({9 + 32 * column, 25 + 20 * row, 27, 14},
                                      'x' + std::to_string(factor), SANS_SOULIGNE, SDLK_F1 + index,
                                      factor != Loupe_Facteur);
    }
    return Faire_choisir({BOUTON_LOUPE});
}

} // namespace

void Bouton_Loupe()
{
    if (Loupe_en_service()) {
        Desenclencher_bouton(BOUTON_LOUPE);
        return;
    }
    Preparer_la_loupe();
    if (Config.Zoom_rapide && Mouse_Y < Menu_Ordonnee)
        Ouvrir_la_loupe_sous_souris();
    else
        Demarrer_pile_operation(OP_LOUPE);
}

void Bouton_Menu_Loupe()
{
    const int control = Demander_le_facteur();
    // Zoom takes a step from the current factor: control 7 is index 5, so from index 3 the step is
    // 2.
    if (control != ANNULER)
        Zoom(control - PREMIER_FACTEUR - Indice_facteur_loupe());
    // On or being placed, the magnifier needs no new placing, and its button stays down.
    if (Loupe_en_service())
        return;
    if (control == ANNULER) {
        Desenclencher_bouton(BOUTON_LOUPE);
    } else {
        Preparer_la_loupe();
        Demarrer_pile_operation(OP_LOUPE);
    }
}

void Bouton_desenclencher_Loupe()
{
    // Not on yet: only its placing was under way.
    if (!Loupe_Mode) {
        Reprendre_l_operation_interrompue();
        return;
    }
    // Cleared before the views are recomputed, so that they are laid out without it.
    Loupe_Mode = false;
    Principal_Decalage_X = Ancien_Principal_Decalage_X;
    Principal_Decalage_Y = Ancien_Principal_Decalage_Y;
    Recadrer_les_vues();
    Afficher_ecran();
}
