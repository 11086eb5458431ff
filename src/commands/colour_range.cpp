/*
 * Shows a range of colours in the open window, both tagged in the palette grid and as a ramp, and
 * turns a bracket key into a step.
 */
#include "commands/colour_range.hpp"

#include "commands/dialog.hpp"
#include "core/ui/palette_grid.hpp"

void Afficher_intervalle_de_couleurs(Intervalle range, Point ramp)
{
    const Curseur_masque hidden;
    Tagger_intervalle_palette(range.Premier, range.Dernier);
    Bloc_degrade_dans_fenetre(ramp.X, ramp.Y, range.Premier, range.Dernier);
}

int Pas_des_crochets(u16 modifiers)
{
    if (Touche == (modifiers | SDLK_LEFTBRACKET))
        return -1;
    return Touche == (modifiers | SDLK_RIGHTBRACKET) ? 1 : 0;
}
