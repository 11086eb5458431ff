/*
 * Converts between toolbar units and screen pixels, by the menu factors and the toolbar's top row
 * Menu_Ordonnee.
 */
#include "core/ui/toolbar_units.hpp"

#include "core/state/graphics.hpp"
#include "core/state/input.hpp"
#include "core/state/screen.hpp"

Rectangle Menu_vers_ecran(Rectangle units)
{
    return {units.X * Menu_Facteur_X, Menu_Ordonnee + units.Y * Menu_Facteur_Y,
            units.Largeur * Menu_Facteur_X, units.Hauteur * Menu_Facteur_Y};
}

Point Souris_dans_menu()
{
    return {Mouse_X / Menu_Facteur_X, (Mouse_Y - Menu_Ordonnee) / Menu_Facteur_Y};
}

void Pixel_dans_barre_d_outil(int x, int y, u8 colour)
{
    Block(Menu_vers_ecran({x, y, 1, 1}), colour);
}

void Pixel_durable_dans_menu(int x, int y, u8 colour)
{
    Pixel_dans_menu(x, y, colour);
    // Written even while Pixel_dans_menu draws nothing, so changes made to a hidden toolbar are
    // kept.
    BLOCK_MENU[y * LARGEUR_MENU + x] = colour;
}
