/*
 * Works the toolbar by keys and by clicks on its own cells, then reads the chosen colours, the
 * scroll position, the menu bitmap or the picture. The tests cover button frames, the palette
 * strip, hiding the bar and the clear command.
 */
#include "core/state/config.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/graphics.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/toolbar_units.hpp"
#include "support/scenario.hpp"

namespace {

using Toolbar = Scenario;

// Takes an offset within the palette strip, in menu units, and gives the screen point of that
// unit's corner.
Point Case_du_menu(int x, int y)
{
    return Menu_vers_ecran({255 + x, 2 + y, 1, 1}).Coin();
}

TEST_F(Toolbar, AButtonLooksTheSameAfterAPressAndARelease)
{
    Tracer_cadre_de_bouton_du_menu(BOUTON_DESSIN, false);
    const auto before = BLOCK_MENU;
    for (int button = 0; button < NB_BOUTONS; ++button) {
        Tracer_cadre_de_bouton_du_menu(button, true);
        Tracer_cadre_de_bouton_du_menu(button, false);
    }
    EXPECT_TRUE(BLOCK_MENU == before);
}

TEST_F(Toolbar, TheStripScrollsWithinThePaletteAndChoosesBothColours)
{
    // Page keys move by 8 colours, or 64 with Shift. The strip shows 64 colours, so 136 + 64 stops
    // at 192, the last start that keeps it within 256.
    for (const auto& [key, start] : {std::pair<u16, int>{SDLK_PAGEUP, 0},
                                     {SDLK_PAGEDOWN, 8},
                                     {TOUCHE_SHIFT | SDLK_PAGEDOWN, 72},
                                     {TOUCHE_SHIFT | SDLK_PAGEDOWN, 136},
                                     {TOUCHE_SHIFT | SDLK_PAGEDOWN, 192},
                                     {TOUCHE_SHIFT | SDLK_PAGEUP, 128}}) {
        Presser(key);
        EXPECT_EQ(Couleur_debut_palette, start);
    }
    Cliquer(Case_du_menu(8, 4));
    Cliquer(Case_du_menu(62, 30), SDL_BUTTON_RIGHT);
    EXPECT_EQ(Fore_color, 128 + 9);
    EXPECT_EQ(Back_color, 128 + 63);
}

TEST_F(Toolbar, HidingItGivesItsRowsToThePicture)
{
    Presser(SDLK_DOWN);
    EXPECT_EQ(Principal_Decalage_Y, 60);
    Presser(SDLK_F10);
    EXPECT_EQ(Principal_Decalage_Y, 0);
    // Moves the pen from 15 to 16, a colour not yet in the picture, so the one pixel counted comes
    // from the click on a row the toolbar had covered.
    Presser(']');
    Cliquer({20, 479});
    EXPECT_EQ(Compter_pixels(16), 1);
    Presser(SDLK_F10);
    EXPECT_EQ(Menu_Ordonnee, 392);
}

TEST_F(Toolbar, ClearRespectsTheStencilOnlyWhenTheSettingsSaySo)
{
    Nouvelle_image(3, 1, [](int x, int) { return x + 1; });
    // Protects colour 2: of the pixels 1, 2, 3 the first clear spares the middle one, and the
    // second, with the setting off, replaces all three.
    Stencil = {0, 0, 1};
    Presser(SDLK_F6);
    Presser(TOUCHE_SHIFT | '[');
    Config.Effacer_avec_stencil = true;
    Presser(TOUCHE_SHIFT | SDLK_BACKSPACE);
    EXPECT_EQ(Dessin_de({0, 0, 3, 1}), Dessin{"?2?"});
    Config.Effacer_avec_stencil = false;
    Presser(SDLK_BACKSPACE);
    EXPECT_EQ(Compter_pixels(0), 3);
}

using SeparatedStrip = Scenario_manuel;

TEST_F(SeparatedStrip, AGapChoosesNothing)
{
    Regler("Separate_colors", "yes");
    Demarrer();
    // Cells are 8 units by 4, and separation takes the last column and row of each. Units (7, 0)
    // and (0, 3) are thus gaps, while (6, 6) lies in the second cell down, colour 1.
    Cliquer(Case_du_menu(7, 0));
    Cliquer(Case_du_menu(0, 3));
    EXPECT_EQ(Fore_color, 15);
    Cliquer(Case_du_menu(6, 6));
    EXPECT_EQ(Fore_color, 1);
}

} // namespace
