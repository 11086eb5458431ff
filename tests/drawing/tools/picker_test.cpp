/*
 * Picks colours from a picture whose colour equals its column, so the expected colour is simply
 * the x of the mouse.
 */
#include "core/state/operation.hpp"
#include "core/state/paintbrush.hpp"
#include "drawing/page_files.hpp"
#include "support/scenario.hpp"

namespace {

class Picker : public Scenario {
protected:
    void SetUp() override
    {
        Demarrer();
        Nouvelle_image(200, 50, [](int x, int) { return x; });
    }
};

TEST_F(Picker, TheColourFollowsTheMouseUntilTheReleaseResumesTheTool)
{
    Presser('l');
    Cliquer_bouton(BOUTON_PIPETTE);
    Deplacer_souris({7, 5});
    Enfoncer();
    EXPECT_EQ(Fore_color, 7);
    Deplacer_souris({150, 5});
    // The colour follows the drag and changes before the button is released.
    EXPECT_EQ(Fore_color, 150);
    EXPECT_EQ(Ligne_d_etat(), "X: 150   Y:   5   ( 150)");
    Relacher();

    EXPECT_EQ(Ligne_d_etat(), "X: 150   Y:   5         ");
    EXPECT_EQ(Operation_en_cours, OP_LIGNE);
    EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
    EXPECT_FALSE(Principal_Image_modifiee());
}

TEST_F(Picker, AQuickClickWorksWithTheToolbarHidden)
{
    Presser(SDLK_F10);
    Presser('`');
    Cliquer_bref({9, 5}, SDL_BUTTON_RIGHT);
    // The right button sets the back colour and leaves the other at 15.
    EXPECT_EQ(Back_color, 9);
    EXPECT_EQ(Fore_color, 15);
    Presser('`');
    // The picture has rows 0 to 49, so y = 50 is the first row outside and gives colour 0 instead
    // of 9.
    Cliquer_bref({9, 50});
    EXPECT_EQ(Fore_color, 0) << "outside the picture";
}

} // namespace
