/*
 * Checks how the magnifier is opened, placed, rescaled and closed by key, click and menu. Its
 * corner is held in picture coordinates, so the expected values add the scroll of the view to the
 * mouse position and then centre the magnified area there. With Zoom_rapide off, the key only
 * starts the placing, and a click finishes it.
 */
#include "core/screen/drivers.hpp"
#include "core/state/config.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/operation.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/ui/toolbar.hpp"
#include "drawing/page_files.hpp"
#include "support/scenario.hpp"

namespace {

using MagnifierCommands = Scenario;
constexpr u16 MENU_LOUPE = TOUCHE_SHIFT | 'm';

Point Coin_de_la_loupe()
{
    return {Loupe_Decalage_X, Loupe_Decalage_Y};
}

TEST_F(MagnifierCommands, TheKeyOpensItUnderTheMouseAndThenBringsTheOldViewBack)
{
    Nouvelle_image(900, 900, [](int x, int y) { return x ^ y; });
    Presser(SDLK_RIGHT);
    Presser(SDLK_DOWN);
    Deplacer_souris({300, 200});
    Presser('m');
    ASSERT_TRUE(Loupe_Mode);
    // The view is scrolled by 80, 60, so the mouse at 300, 200 is over picture point 380, 260.
    // Half of the 112 x 98 area is taken off, which gives 324, 211.
    EXPECT_EQ(Coin_de_la_loupe(), (Point{380 - 112 / 2, 260 - 98 / 2}));
    Presser(SDLK_DOWN);
    Presser('l');
    EXPECT_TRUE(Loupe_Mode);
    Presser('m');
    EXPECT_FALSE(Loupe_Mode);
    EXPECT_FALSE(Bouton[BOUTON_LOUPE].Enfonce);
    // The magnifier was scrolled and the tool changed meanwhile: the old view returns, but the new
    // tool stays.
    EXPECT_EQ((Point{Principal_Decalage_X, Principal_Decalage_Y}), (Point{80, 60}));
    EXPECT_EQ(Operation_en_cours, OP_LIGNE);
}

TEST_F(MagnifierCommands, AClickPlacesItInsideThePictureWithoutPainting)
{
    Nouvelle_image(300, 200);
    Config.Zoom_rapide = false;
    const std::vector<std::pair<Point, Point>> cases = {
        {{3, 3}, {0, 0}}, {{150, 100}, {94, 51}}, {{500, 300}, {300 - 112, 200 - 98}}};
    for (const auto& [click, corner] : cases) {
        Presser('m');
        EXPECT_FALSE(Loupe_Mode);
        Cliquer(click);
        EXPECT_TRUE(Loupe_Mode);
        EXPECT_EQ(Coin_de_la_loupe(), corner);
        EXPECT_EQ(Operation_en_cours, OP_FREEHAND_MODE1);
        Presser('m');
    }
    EXPECT_FALSE(Principal_Image_modifiee());
}

TEST_F(MagnifierCommands, InAScrolledViewItOpensOnTheAreaThatItsFrameShowed)
{
    Nouvelle_image(900, 900);
    Config.Zoom_rapide = false;
    Presser(SDLK_RIGHT);
    Presser(SDLK_DOWN);
    const Point view = {Principal_Decalage_X, Principal_Decalage_Y};
    for (const Point mouse : {Point{9, 9}, Point{9, 200}, Point{300, 9}, Point{630, 380}}) {
        Presser('m');
        Deplacer_souris(mouse);
        // The new picture is blank, so the pixels other than 0 above the menu belong to the
        // placing frame. Their bounding box has to be taken before the click, which removes the
        // frame.
        Rectangle frame;
        for (int y = 0; y < Menu_Ordonnee; ++y)
            for (int x = 0; x < Largeur_ecran; ++x)
                if (Lit_pixel(x, y) != 0)
                    frame = Englobant(frame, {x, y, 1, 1});
        Cliquer(mouse);
        EXPECT_EQ(Coin_de_la_loupe(), view + frame.Coin());
        EXPECT_EQ((Point{Loupe_Largeur, Loupe_Hauteur}), (Point{frame.Largeur, frame.Hauteur}));
        Presser('m');
    }
}

TEST_F(MagnifierCommands, AFactorChosenWithItOffGoesOnToThePlacing)
{
    Presser(MENU_LOUPE);
    EXPECT_EQ(Titre_de_la_fenetre(), "Zoom factors");
    Presser(SDLK_F3);
    ASSERT_EQ(Fenetre, 1) << "the current factor cannot be chosen";
    Presser(SDLK_F12);
    EXPECT_EQ(Loupe_Facteur, 20);
    EXPECT_EQ(Operation_en_cours, OP_LOUPE);
    Cliquer({100, 100});
    // 392 screen lines hold 196 lines at factor 2, but 19.6 at factor 20, where the cut line
    // counts too and makes 20.
    EXPECT_EQ(Loupe_Hauteur, 20);

    Presser(MENU_LOUPE);
    Presser(SDLK_F1);
    EXPECT_EQ(Loupe_Facteur, 2);
    EXPECT_EQ(Loupe_Hauteur, 196);
    // A factor chosen while the magnifier is on applies at once, with no placing.
    EXPECT_TRUE(Loupe_Mode);
    EXPECT_EQ(Operation_en_cours, OP_FREEHAND_MODE1);
}

TEST_F(MagnifierCommands, CancelLeavesItAsItWas)
{
    for (const bool on : {false, true}) {
        Presser(MENU_LOUPE);
        Presser(SDLK_ESCAPE);
        EXPECT_EQ(Loupe_Mode, on);
        EXPECT_EQ(Bouton[BOUTON_LOUPE].Enfonce, on);
        Deplacer_souris({100, 100});
        // Turns the magnifier on for the second pass, which then cancels with it on.
        Presser('m');
    }
}

} // namespace
