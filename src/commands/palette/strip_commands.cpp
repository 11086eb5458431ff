/*
 * Scrolls the toolbar's palette strip and picks colours from it. The four arrow commands differ
 * only in the signed step they give Faire_defiler.
 */
#include "commands/palette/strip_commands.hpp"

#include "core/state/screen.hpp"
#include "core/ui/palette_strip.hpp"
#include "core/ui/toolbar.hpp"
#include "core/view/view_geometry.hpp"

#include <utility>

namespace {

void Faire_defiler(int colours)
{
    const int start =
        Decalage_borne(Couleur_debut_palette + colours, NB_COULEURS_DU_MENU, NB_COULEURS);
    // std::exchange stores the new start and returns the old one, so at either end, where the
    // bound leaves it unchanged, nothing is redrawn.
    if (std::exchange(Couleur_debut_palette, start) != start)
        Afficher_palette_du_menu();
    Desenclencher_bouton(colours < 0 ? BOUTON_PAL_LEFT : BOUTON_PAL_RIGHT);
}

} // namespace

void Bouton_Pal_left()
{
    Faire_defiler(-LIGNES_PALETTE_DU_MENU);
}

void Bouton_Pal_left_fast()
{
    Faire_defiler(-NB_COULEURS_DU_MENU);
}

void Bouton_Pal_right()
{
    Faire_defiler(LIGNES_PALETTE_DU_MENU);
}

void Bouton_Pal_right_fast()
{
    Faire_defiler(NB_COULEURS_DU_MENU);
}

void Bouton_Choix_forecolor()
{
    // Empty when the mouse is on no cell, and the colour then stays.
    if (const auto colour = Couleur_du_menu_sous_souris())
        Choisir_forecolor(*colour);
}

void Bouton_Choix_backcolor()
{
    if (const auto colour = Couleur_du_menu_sous_souris())
        Choisir_backcolor(*colour);
}
