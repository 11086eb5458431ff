// Drawing the toolbar and the icons in it that change.
#pragma once

// The sprites of SPRITE_MENU. A button with variants has one for each, in their order.
enum : int {
    SPRITE_MENU_DESSIN = 0,
    SPRITE_MENU_BROSSE = 3,
    SPRITE_MENU_COURBES = 4,
    SPRITE_MENU_LIGNES = 6
};

// Redraws all of it, unless it is hidden.
void Afficher_menu();

void Afficher_sprite_dans_menu(int button, int sprite);

// Shows the current paintbrush on its button.
void Afficher_pinceau_dans_menu();

// For when another picture or palette has become the current one: sends the palette, chooses the
// interface colours for it, and redraws the picture area and the toolbar.
void Tout_reafficher();
