/*
 * Toggles the toolbar, then recomputes its place and the views before redrawing, since both depend
 * on whether it is shown.
 */
#include "commands/screen/hide_toolbar.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/state/screen.hpp"
#include "core/ui/display_switch.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/toolbar_display.hpp"
#include "core/ui/toolbar_units.hpp"
#include "core/view/screen_update.hpp"
#include "core/view/view_geometry.hpp"

void Bouton_Cacher_menu()
{
    const Curseur_masque hidden;
    Menu_visible = !Menu_visible;
    // Switched along with Menu_visible, before Afficher_menu draws.
    Pixel_dans_menu = Menu_visible ? Pixel_dans_barre_d_outil : Pixel_dans_barre_d_outil_cachee;
    Placer_le_menu();
    Recadrer_les_vues();
    Afficher_ecran();
    Afficher_menu();
    Desenclencher_bouton(BOUTON_CACHER_MENU);
}
