/*
 * Offers the predefined paintbrushes as a grid of buttons and makes the chosen one current. Cancel
 * is defined before the grid, so a control number less PREMIER_PINCEAU is the index of the preset.
 */
#include "commands/brush/paintbrush_menu.hpp"

#include "commands/dialog.hpp"
#include "core/state/paintbrush_presets.hpp"
#include "drawing/paintbrush_shapes.hpp"

namespace {

enum : int { ANNULER = 1, PREMIER_PINCEAU };
constexpr int PINCEAUX_PAR_RANGEE = 12;

void Disposer()
{
    Ouvrir_fenetre(310, 155, "Paintbrush menu");
    Fenetre_Afficher_cadre({8, 21, 294, 107});
    Definir_Annuler({122, 133, 67, 14});
    for (int preset = 0; preset < NB_SPRITES_PINCEAU; ++preset) {
        // Twelve to a row: preset 13 is in column 1 of row 1, at x = 13 + 24 = 37 and y = 27 + 25
        // = 52.
        const int x = 13 + preset % PINCEAUX_PAR_RANGEE * 24;
        const int y = 27 + preset / PINCEAUX_PAR_RANGEE * 25;
        Fenetre_Definir_bouton_normal({x, y, 20, 20}, "");
        Afficher_pinceau_dans_fenetre(x + 2, y + 2, preset);
    }
}

void Prendre_le_pinceau(int preset)
{
    const Curseur_masque hidden;
    const auto [shape, width, height] = Pinceau_predefini[preset];
    Modifier_pinceau(width, height);
    // The two sprites have different sides, so each is passed with its own.
    Copier_une_partie_d_image_dans_une_autre({SPRITE_PINCEAU[preset].data(), COTE_SPRITE_PINCEAU},
                                             {Pinceau_Sprite.data(), COTE_MAX_PINCEAU}, width,
                                             height);
    Changer_la_forme_du_pinceau(shape);
}

} // namespace

void Bouton_Menu_pinceaux()
{
    Disposer();
    const int control = Faire_choisir({BOUTON_PINCEAUX});
    if (control != ANNULER)
        Prendre_le_pinceau(control - PREMIER_PINCEAU);
    Desenclencher_bouton(BOUTON_PINCEAUX);
}
