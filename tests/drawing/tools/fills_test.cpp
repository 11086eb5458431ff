/*
 * Fills and replaces colours by clicking, then reads the picture back. The maze test measures the
 * fill against Propager, a plain model of the same spreading; the others use small patterns where
 * the outcome can be worked out by hand. They cover the limits of the view and the picture, the
 * stencil, effects and undo.
 */
#include "core/state/drawing_modes.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/ui/palette_strip.hpp"
#include "drawing/effects.hpp"
#include "drawing/figures.hpp"
#include "drawing/page_files.hpp"
#include "drawing/pages.hpp"
#include "support/scenario.hpp"

#include <random>

namespace {

using Fills = Scenario;
constexpr u16 REMPLACER = TOUCHE_SHIFT | 'f';

// The slow and obvious way: spreads colour 15 over colour 0 until nothing changes.
Octets Propager(Octets pixels, int width, Point seed)
{
    const int size = static_cast<int>(pixels.size());
    pixels[seed.Y * width + seed.X] = 15;
    // The empty copy differs from the picture and makes the first pass run.
    for (Octets before; before != pixels;) {
        before = pixels;
        for (int at = 0; at < size; ++at)
            for (const int next : {at - width, at + width, at % width > 0 ? at - 1 : at,
                                   (at + 1) % width > 0 ? at + 1 : at})
                if (pixels[at] == 0 && next >= 0 && next < size && pixels[next] == 15)
                    pixels[at] = 15;
    }
    return pixels;
}

TEST_F(Fills, TheFillFindsEveryWayThroughAMazeButNoneByACorner)
{
    // A fixed seed gives the same mazes on each run, so a failure can be repeated.
    std::minstd_rand random(7);
    Presser('f');
    for (const int walls : {0, 20, 30, 35, 40, 50}) {
        Nouvelle_image(61, 47, [&](int x, int y) {
            // The clicked pixel is kept open, as Propager assumes a seed of colour 0.
            return Point{x, y} != Point{30, 20} && static_cast<int>(random() % 100) < walls;
        });
        const Octets before = Pixels_de_l_image();
        Cliquer({30, 20});
        EXPECT_EQ(Pixels_de_l_image(), Propager(before, 61, {30, 20})) << walls;
        Presser('u');
        EXPECT_EQ(Pixels_de_l_image(), before);
    }
}

TEST_F(Fills, TheFillStopsAtTheEdgesOfTheView)
{
    Nouvelle_image(900, 900);
    Choisir_backcolor(4);
    Allumer_la_loupe({400, 400});
    Presser('f');
    Cliquer(Dans_la_loupe({410, 410}), SDL_BUTTON_RIGHT);
    const Rectangle view = Limites_de_dessin();
    EXPECT_EQ(Compter_pixels(4), view.Largeur * view.Hauteur);
    // The view's first pixel is filled while its neighbours above and to the left are not.
    EXPECT_EQ(Dessin_de({view.X - 1, view.Y - 1, 2, 2}), (Dessin{"..", ".4"}));
}

TEST_F(Fills, AFillOutsideThePictureMakesNoUndoStep)
{
    Nouvelle_image(10, 10);
    Presser('f');
    Cliquer({10, 5});
    EXPECT_FALSE(Principal_Image_modifiee());
}

TEST_F(Fills, AnEffectSeesThePictureAsItWasBeforeTheFill)
{
    Nouvelle_image(5, 1, [](int x, int) { return x == 0 ? 7 : 15; });
    // Pixel 1 takes the 7 on its left, and pixel 2 takes the 15 that pixel 1 held before. Reading
    // the picture while it is being filled could carry the 7 further. Pixel 0 is not part of the
    // fill, so x - 1 stays in range.
    Fonction_effet = [](int x, int, u8) { return FX_Feedback_Ecran[x - 1]; };
    Presser('f');
    Cliquer({3, 0});
    EXPECT_EQ(Dessin_de({0, 0, 5, 1}), Dessin{"77###"});
    EXPECT_EQ(FX_Feedback_Ecran, Principal_Ecran);
}

TEST_F(Fills, ReplacementReachesBeyondTheView)
{
    Nouvelle_image(1000, 10, [](int x, int) { return x % 4; });
    Choisir_backcolor(9);
    Presser(REMPLACER);
    Cliquer({1, 0});
    Cliquer({2, 0}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Ligne_d_etat(), "X:   2   Y:   0   (   9)");
    Cliquer({0, 10});
    // Column 996 is a multiple of 4, so these pixels were 0, 1, 2 and 3.
    EXPECT_EQ(Dessin_de({996, 9, 4, 1}), Dessin{".#93"});
    Presser('u');
    Presser('u');
    // Colour 2 is back, while the earlier change from 1 to 15 still stands.
    EXPECT_EQ(Dessin_de({996, 9, 4, 1}), Dessin{".#23"});
}

TEST_F(Fills, TheStencilProtectsFromBoth)
{
    // Marks colour 0 alone, which is the colour of the whole blank picture.
    Stencil = {1};
    Presser(SDLK_F6);
    for (const u16 tool : {u16{'f'}, REMPLACER}) {
        Presser(tool);
        Cliquer({5, 5});
        EXPECT_EQ(Compter_pixels(15), 0);
    }
}

} // namespace
