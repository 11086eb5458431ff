/*
 * Drives the stencil window with keys and mouse, then checks the painted pixels or the table
 * itself. What OK accepts decides which colours a later stroke can overwrite, while Escape must
 * leave table and mode as they were.
 */
#include "core/state/drawing_modes.hpp"
#include "support/scenario.hpp"

namespace {

using ColourTags = Scenario;
constexpr u16 MENU_STENCIL = TOUCHE_SHIFT | SDLK_F6;

TEST_F(ColourTags, TheStencilProtectsColoursFromTheGridTheOutsideAndBehindTheWindow)
{
    Nouvelle_image(640, 392, [](int x, int) { return x < 4 ? x + 1 : 9; });
    Presser(MENU_STENCIL);
    EXPECT_EQ(Titre_de_la_fenetre(), "Stencil");
    Presser('c');
    Glisser({Case_de_couleur(1), Case_de_couleur(2)});
    Cliquer_couleur(2, SDL_BUTTON_RIGHT);
    Cliquer({2, 5});
    Presser(',');
    Cliquer({320, 240});
    Presser(SDLK_RETURN);

    // Columns 0 to 3 hold colours 1 to 4 and the rest hold 9. Colours 1, 3 and 9 are protected, so
    // the brush marks columns 1 and 3.
    Glisser({{0, 0}, {5, 0}});
    EXPECT_EQ(Dessin_de({0, 0, 6, 1}), Dessin{"1#3#99"});
}

TEST_F(ColourTags, CancelKeepsTheTableAndLeavesTheModeOff)
{
    const Table_de_couleurs before = Stencil;
    Presser(MENU_STENCIL);
    Presser('i');
    Presser(SDLK_ESCAPE);
    EXPECT_EQ(Fenetre, 0);
    EXPECT_EQ(Stencil, before);
    EXPECT_FALSE(Stencil_Mode);
}

} // namespace
