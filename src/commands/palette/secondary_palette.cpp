/*
 * Opens a small window with two entries and a cancel button, then runs the excluded colours menu
 * if the first entry was chosen.
 */
#include "commands/palette/secondary_palette.hpp"

#include "commands/dialog.hpp"
#include "commands/modes/colour_tags.hpp"

namespace {

enum : int { COULEURS_EXCLUES = 1, SERIES_DE_COULEURS, ANNULER };

} // namespace

void Bouton_Palette_secondaire()
{
    Ouvrir_fenetre(200, 80, "Palettes");
    Fenetre_Definir_bouton_normal({10, 20, 180, 14}, "Colors for best match", 12, SDLK_b);
    Fenetre_Definir_bouton_normal({10, 37, 180, 14}, "User's color series", SANS_SOULIGNE,
                                  TOUCHE_AUCUNE, false);
    Definir_Annuler({60, 60, 80, 14});
    const int control = Faire_choisir({BOUTON_PALETTE});

    // The button comes up before the next menu opens, whatever the answer.
    Desenclencher_bouton(BOUTON_PALETTE);
    if (control == COULEURS_EXCLUES)
        Menu_Couleurs_exclues();
}
