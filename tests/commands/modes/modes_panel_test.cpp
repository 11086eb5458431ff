/*
 * Switches modes on the effects panel and checks the rows it shows, the effect function chosen for
 * painting and the state of the toolbar button. The panel is read as text, so a test compares one
 * string of mode names in panel order. Modes stay set between steps, which makes the order of the
 * clicks part of every expectation.
 */
#include "core/state/drawing_modes.hpp"
#include "core/ui/toolbar.hpp"
#include "drawing/effects.hpp"
#include "support/scenario.hpp"

namespace {

using ModesPanel = Scenario;

enum : int {
    SHADE = 1,
    QUICK_SHADE,
    TRANSPARENCE,
    SMOOTH,
    SMEAR,
    STENCIL,
    MASK,
    TRAME,
    GRILLE,
    TILING
};

// The names of the modes that the panel shows as on.
std::string Modes_allumes()
{
    std::string names;
    // Rows count from 0 while the controls count from 1, so TILING, the last control, is also the
    // number of rows. They stand in two columns of five: row 7 is read at x = 30 + 146 and y = 24
    // + 19 * 2.
    for (int mode = 0; mode < TILING; ++mode) {
        const std::string row = Texte_dans_fenetre(30 + 146 * (mode / 5), 24 + 19 * (mode % 5), 11);
        if (row.ends_with(":ON "))
            names += row.substr(0, row.find_first_of(" :")) + ' ';
    }
    return names;
}

TEST_F(ModesPanel, EachSwitchTurnsOffTheModesThatItExcludes)
{
    Cliquer_bouton(BOUTON_EFFETS);
    // Each entry starts from the state left by the one before, so entries can't be reordered or
    // dropped alone. Smear shows as on without an effect function of its own, and it can be
    // combined with transparency but not with smooth. Stencil, mask, sieve and grid leave the
    // effect untouched.
    for (const auto& [control, shown, effect] : std::vector<std::tuple<int, std::string, Effet>>{
             {SHADE, "Shade ", Effet_Shade},
             {QUICK_SHADE, "Q-shade ", Effet_Quick_shade},
             {SMEAR, "Smear ", Aucun_effet},
             {TRANSPARENCE, "Transp. Smear ", Effet_Colorize_interpole},
             {SMEAR, "Transp. ", Effet_Colorize_interpole},
             {SMEAR, "Transp. Smear ", Effet_Colorize_interpole},
             {SMOOTH, "Smooth ", Effet_Smooth},
             {STENCIL, "Smooth Stencil ", Effet_Smooth},
             {TILING, "Stencil Tiling ", Effet_Tiling},
             {MASK, "Stencil Mask Tiling ", Effet_Tiling},
             {TILING, "Stencil Mask ", Aucun_effet},
             {TRAME, "Stencil Mask Sieve ", Aucun_effet},
             {GRILLE, "Stencil Mask Sieve Grid ", Aucun_effet}}) {
        Cliquer_controle(control);
        EXPECT_EQ(Modes_allumes(), shown);
        EXPECT_EQ(Fonction_effet, effect) << shown;
    }
}

TEST_F(ModesPanel, TheToolbarButtonStaysPressedUntilAllAreOff)
{
    Presser('e');
    Presser(SDLK_F3);
    Presser(SDLK_F9);
    // Smear has no entry among the windows tested below; here the right button switches it like
    // the left one.
    Cliquer_controle(SMEAR, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Modes_allumes(), "Transp. Smear Grid ");
    // Switches act at once, so leaving by Escape does not take them back.
    Presser(SDLK_ESCAPE);
    EXPECT_TRUE(Bouton[BOUTON_EFFETS].Enfonce);

    Presser('e');
    Presser(SDLK_DELETE);
    EXPECT_EQ(Modes_allumes(), "");
    Presser(SDLK_RETURN);
    EXPECT_FALSE(Bouton[BOUTON_EFFETS].Enfonce);
    EXPECT_EQ(Fonction_effet, Aucun_effet);
}

TEST_F(ModesPanel, ShiftOpensAModesWindowAndThePanelDoesNotComeBack)
{
    for (const auto& [key, title] :
         std::vector<std::pair<u16, std::string>>{{SDLK_F3, "Transparency"},
                                                  {SDLK_F4, "Smooth"},
                                                  {SDLK_F6, "Stencil"},
                                                  {SDLK_F7, "Mask"},
                                                  {SDLK_F8, "Sieve"},
                                                  {SDLK_F9, "Grid"},
                                                  {SDLK_F10, "Tiling"}}) {
        Presser('e');
        Presser(TOUCHE_SHIFT | key);
        EXPECT_EQ(Titre_de_la_fenetre(), title);
        // OK closes the mode's window and turns the mode on, so no window is left open and the
        // button is pressed.
        Presser(SDLK_RETURN);
        EXPECT_EQ(Fenetre, 0);
        EXPECT_TRUE(Bouton[BOUTON_EFFETS].Enfonce);
    }
}

} // namespace
