/*
 * Samples the colour under the paintbrush at the press and again whenever the position changes,
 * and selects it at once as foreground or background according to the button.
 */
#include "drawing/tools/picker.hpp"

#include "core/ui/palette_strip.hpp"
#include "core/ui/status_line.hpp"
#include "core/ui/toolbar.hpp"
#include "core/view/picture_access.hpp"
#include "drawing/tools/stroke.hpp"

namespace {

void Garder_la_couleur(int click)
{
    (click == CLIC_GAUCHE ? Choisir_forecolor : Choisir_backcolor)(Pipette_Couleur);
}

// The status line reads the same colour, but only while the toolbar is shown.
void Prelever()
{
    const Curseur_masque hidden;
    Pipette_Couleur = Couleur_de_l_image(Position_pinceau());
    Pipette_X = Pinceau_X;
    Pipette_Y = Pinceau_Y;
    Garder_la_couleur(Mouse_K);
    Print_coordonnees();
}

} // namespace

void Pipette_12_0()
{
    Initialiser_debut_operation();
    Prelever();
    Empiler(Mouse_K);
}

void Pipette_12_1()
{
    if (Position_pinceau() != Point{Pipette_X, Pipette_Y})
        Prelever();
}

void Pipette_0_1()
{
    // On release Mouse_K no longer names a button, so the one pushed at the press decides which
    // colour is set.
    Garder_la_couleur(Operation_POP());
    Desenclencher_bouton(BOUTON_PIPETTE);
}
