/*
 * Finds, presses and releases the buttons held in the table Bouton. Enclencher_bouton first raises
 * the rivals of the new button, which runs their release commands, and only then draws it pressed
 * and runs its own command. The frames are drawn through Pixel_durable_dans_menu, so a later
 * redraw of the toolbar keeps them.
 */
#include "core/ui/toolbar.hpp"

#include "core/screen/cursor_pair.hpp"
#include "core/screen/surface.hpp"
#include "core/state/input.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/magnifier.hpp"
#include "core/ui/input.hpp"
#include "core/ui/toolbar_units.hpp"

namespace {

// Adds back the unit that Initialiser_bouton takes off: a stored Largeur of 15 covers 16 units.
Rectangle Zone_du_bouton(const Fiche_bouton& button)
{
    return {button.Pos_X, button.Pos_Y, button.Largeur + 1, button.Hauteur + 1};
}

bool Bouton_contient(const Fiche_bouton& button, Point unit)
{
    if (!Zone_du_bouton(button).Contient(unit))
        return false;
    // The sum of the offsets is constant along the diagonal from bottom left to top right. With a
    // Largeur of 14, the offset (9, 5) lies on it and belongs to either shape, while (9, 6)
    // belongs only to the bottom-right one.
    const int diagonal = (unit.X - button.Pos_X) + (unit.Y - button.Pos_Y);
    switch (button.Forme) {
    case FORME_BOUTON_TRIANGLE_HAUT_GAUCHE: return diagonal <= button.Largeur;
    case FORME_BOUTON_TRIANGLE_BAS_DROITE: return diagonal >= button.Largeur;
    default: return true;
    }
}

// While the magnifier is on, its button stands for that and not for an interrupting tool.
bool Est_la_loupe_ouverte(int index)
{
    return index == BOUTON_LOUPE && Loupe_Mode;
}

// BOUTON_AUCUN as the pressed button matches no index, so it spares none of the family.
void Relacher_la_famille(Famille_de_bouton family, int pressed)
{
    for (int index = 0; index < NB_BOUTONS; ++index)
        if (index != pressed && Bouton[index].Famille == family && !Est_la_loupe_ouverte(index))
            Desenclencher_bouton(index);
}

} // namespace

void Initialiser_bouton(int index, Place_de_bouton place, Commande left, Commande right,
                        Commande release, Famille_de_bouton family)
{
    Fiche_bouton& button = Bouton[index];
    button.Pos_X = place.Zone.X;
    button.Pos_Y = place.Zone.Y;
    button.Largeur = place.Zone.Largeur - 1;
    button.Hauteur = place.Zone.Hauteur - 1;
    // Set without drawing a frame or running a release command.
    button.Enfonce = false;
    button.Forme = place.Forme;
    button.Action_gauche = left;
    button.Action_droite = right;
    button.Action_relachement = release;
    button.Famille = family;
}

int Numero_bouton_sous_souris()
{
    for (int index = 0; index < NB_BOUTONS; ++index)
        if (Bouton_contient(Bouton[index], Souris_dans_menu()))
            return index;
    return BOUTON_AUCUN;
}

void Tracer_cadre_de_bouton_du_menu(int index, bool pressed)
{
    const Curseur_masque hidden;
    const Place_de_bouton place = {Zone_du_bouton(Bouton[index]), Bouton[index].Forme};
    const Couleurs_de_relief colours = pressed ? Couleurs_de_relief{CM_Fonce, CM_Noir, CM_Fonce}
                                               : Couleurs_de_relief{CM_Blanc, CM_Fonce, CM_Clair};
    Parcourir_cadre_de_bouton(place, colours, Pixel_durable_dans_menu);
    UpdateRect(Menu_vers_ecran(place.Zone));
}

void Desenclencher_bouton(int index)
{
    // A button that is already up must not run its release command again.
    if (!Bouton[index].Enfonce)
        return;
    const Curseur_masque hidden;
    Tracer_cadre_de_bouton_du_menu(index, false);
    // Cleared before the command runs, so a command that comes back here for the same button
    // returns at once.
    Bouton[index].Enfonce = false;
    Bouton[index].Action_relachement();
}

void Relacher_les_interruptions()
{
    Relacher_la_famille(FAMILLE_BOUTON_INTERRUPTION, BOUTON_AUCUN);
}

void Enclencher_bouton(int index, int click)
{
    Fiche_bouton& button = Bouton[index];
    if (button.Famille != FAMILLE_BOUTON_INDEPENDANT && !Est_la_loupe_ouverte(index)) {
        // Interruptions end first; whatever their release commands leave pressed in this button's
        // own family is then released by the next call.
        Relacher_la_famille(FAMILLE_BOUTON_INTERRUPTION, index);
        Relacher_la_famille(button.Famille, index);
    }
    Tracer_cadre_de_bouton_du_menu(index, true);
    Attendre_fin_de_click();
    // Set before the command runs, so that the command can raise its own button through
    // Desenclencher_bouton, which ignores one that is not pressed.
    button.Enfonce = true;
    (click == CLIC_GAUCHE ? button.Action_gauche : button.Action_droite)();
}
