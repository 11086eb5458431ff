/*
 * Checks the paintbrush menu and the text window: what a choice leaves behind once the window is
 * closed, and what Escape leaves alone.
 */
#include "core/state/brush.hpp"
#include "core/state/paintbrush_presets.hpp"
#include "core/ui/toolbar.hpp"
#include "support/scenario.hpp"

namespace {

using PaintbrushMenu = Scenario;
using TextDialog = Scenario;

TEST_F(PaintbrushMenu, AChoicePaintsItsBitmapAndCancelKeepsIt)
{
    constexpr int x_cross_of_3 = 32;
    Presser(SDLK_F4);
    // The controls of the brushes start at 2, so brush 32 is control 34.
    Cliquer_controle(2 + x_cross_of_3);
    Presser(SDLK_F4);
    Presser(SDLK_ESCAPE);
    EXPECT_FALSE(Bouton[BOUTON_PINCEAUX].Enfonce);
    Cliquer({1, 1});
    EXPECT_EQ(Dessin_de({0, 0, 4, 3}), (Dessin{"#.#.", ".#..", "#.#."}));

    // The key takes the next size of the same shape, from 3 to 5.
    Presser('.');
    EXPECT_EQ(Pinceau_Largeur, 5);
    EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_CROSS_X);
}

TEST_F(TextDialog, KeepsItsValuesButDrawsNothing)
{
    enum : int { TEXTE = 1, TAILLE = 6, MOINS, PLUS };
    const Octets brush = Brosse;
    Presser('t');
    Remplir_champ(TEXTE, "Hello");
    Remplir_champ(TAILLE, "900");
    // 900 is cut to 500 and plus cannot pass it, so minus leads to 499, which the reopened window
    // shows.
    Cliquer_controle(PLUS);
    Cliquer_controle(MOINS);
    Presser(SDLK_RETURN);
    EXPECT_EQ(Brosse, brush);
    EXPECT_FALSE(Bouton[BOUTON_TEXTE].Enfonce);

    Presser('t');
    Presser(SDLK_F1);
    EXPECT_EQ(Titre_de_la_fenetre(), "Text") << "this window has no help";
    EXPECT_EQ(Texte_dans_fenetre(43, 20, 6) + Texte_dans_fenetre(37, 86, 3), "Hello 499");
    Presser(SDLK_ESCAPE);
    EXPECT_EQ(Fenetre, 0);
}

} // namespace
