/*
 * Turns one reading of the mouse and keyboard into the number of a control of the top window.
 * Fenetre_Bouton_clicke sends a click below the title bar to the lists of controls, and a key to
 * the shortcuts of the normal buttons. Details of the hit are left in the top entries of
 * Pile_Fenetre_Attribut1 and Pile_Fenetre_Attribut2, to be read before the next pass replaces
 * them.
 */
#include "core/ui/window_events.hpp"

#include "core/state/input.hpp"
#include "core/ui/buttons.hpp"
#include "core/ui/input.hpp"
#include "core/ui/palette_grid.hpp"
#include "core/ui/scroller.hpp"
#include "core/ui/window.hpp"

namespace {

int Cliquer_bouton(const Fiche_bouton_normal& button)
{
    Fenetre_Enfoncer_bouton_normal(button.Zone());
    // Mouse_K is saved before the wait, because input read there can change it.
    Au_sommet(Pile_Fenetre_Attribut1) = Mouse_K;
    Attendre_fin_de_click();
    Fenetre_Desenfoncer_bouton_normal(button.Zone());
    return button.Numero;
}

int Cliquer_scroller(Fiche_bouton_scroller& scroller)
{
    const int action = Manoeuvrer_jauge(scroller);
    Au_sommet(Pile_Fenetre_Attribut1) = action;
    // An unchanged gauge counts as no control, and Attribut2 then keeps its earlier value.
    if (action == JAUGE_INCHANGEE)
        return AUCUN_CONTROLE;
    Au_sommet(Pile_Fenetre_Attribut2) = scroller.Position;
    return scroller.Numero;
}

int Fenetre_Numero_bouton_clicke()
{
    // The first match wins, so where controls overlap, a special zone answers only if no button,
    // grid or scroller does.
    for (const auto& button : Au_sommet(Pile_Fenetre_Liste_boutons_normal))
        if (Fenetre_click_dans_zone(button.Zone()))
            return Cliquer_bouton(button);
    for (const auto& grid : Au_sommet(Pile_Fenetre_Liste_boutons_palette))
        if (Souris_sur_une_case(grid))
            return grid.Numero;
    for (auto& scroller : Au_sommet(Pile_Fenetre_Liste_boutons_scroller))
        if (Fenetre_click_dans_zone(scroller.Zone()))
            return Cliquer_scroller(scroller);
    for (const auto& zone : Au_sommet(Pile_Fenetre_Liste_boutons_special))
        if (Fenetre_click_dans_zone(zone.Zone()))
            return zone.Numero;
    return AUCUN_CONTROLE;
}

int Bouton_de_raccourci(u16 key)
{
    for (const auto& button : Au_sommet(Pile_Fenetre_Liste_boutons_normal))
        if (button.Raccourci == key)
            return button.Numero;
    return AUCUN_CONTROLE;
}

int Fenetre_Numero_bouton_touche()
{
    const bool shift = (Touche & TOUCHE_SHIFT) != 0;
    Au_sommet(Pile_Fenetre_Attribut1) = shift ? CLIC_DROIT : CLIC_GAUCHE;
    // The exact key goes first, so a button whose shortcut includes Shift wins over one with the
    // plain key.
    const int exact = Bouton_de_raccourci(Touche);
    if (exact != AUCUN_CONTROLE || !shift)
        return exact;
    return Bouton_de_raccourci(Touche & TOUCHE_SANS_MODIFICATEURS);
}

} // namespace

int Fenetre_Bouton_clicke()
{
    Get_input();
    if (Mouse_K != CLIC_AUCUN) {
        const Point mouse = {Mouse_X, Mouse_Y};
        if (!Zone_fenetre().Contient(mouse))
            return CLIC_HORS_FENETRE;
        if (Souris_dans_fenetre().Y >= HAUTEUR_BARRE_DE_TITRE)
            return Fenetre_Numero_bouton_clicke();
        // A press on the title bar moves the window and returns no control by itself; a key read
        // in the same pass is still handled below.
        Deplacer_fenetre(mouse - Zone_fenetre().Coin());
    }
    return Touche != 0 ? Fenetre_Numero_bouton_touche() : AUCUN_CONTROLE;
}

bool Clic_droit_sur_le_controle()
{
    return Au_sommet(Pile_Fenetre_Attribut1) == CLIC_DROIT;
}
