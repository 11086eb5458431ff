/*
 * Draws curves by mouse and compares the whole picture with the same curve traced straight into a
 * buffer. Verifier does the comparison, then undoes the curve, so it must come last in a test.
 */
#include "core/screen/drivers.hpp"
#include "core/state/cursor.hpp"
#include "core/state/operation.hpp"
#include "core/ui/palette_strip.hpp"
#include "drawing/figure_outlines.hpp"
#include "support/scenario.hpp"

namespace {

using Curves = Scenario;
constexpr u16 QUATRE_POINTS = TOUCHE_SHIFT | 'i';

// Kept outside Verifier so that the lambda given to Pixel_figure can write to it without a
// capture.
Octets expected;

// Checks that the picture holds this curve and nothing else, and that one undo takes it.
void Verifier(const Courbe& curve, u8 colour)
{
    expected.assign(Pixels_de_l_image().size(), 0);
    // From here on figures go to the buffer instead of the picture; at() throws if a point falls
    // outside it.
    Pixel_figure = [](int x, int y, u8 ink) { expected.at(y * Principal_Largeur_image + x) = ink; };
    Tracer_courbe_General(curve, colour);
    EXPECT_TRUE(Pixels_de_l_image() == expected);
    EXPECT_EQ(Operation_Taille_pile, 0);
    EXPECT_FALSE(Cacher_pinceau);
    Presser('u');
    EXPECT_EQ(Compter_pixels(colour), 0);
}

TEST_F(Curves, ThreePointsBendThroughTheClickInTheColourOfTheFirstPress)
{
    Presser('i');
    Glisser({{20, 100}, {90, 90}, {140, 100}});
    Deplacer_souris({300, 300});
    EXPECT_EQ(Lit_pixel(300, 300), 15) << "the rubber band";
    EXPECT_EQ(Compter_pixels(15), 0);
    Cliquer({80, 40}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Dessin_de({80, 40, 1, 1}), Dessin{"#"});
    // The control points are worked out so that the middle of the curve meets the click: x = (20 +
    // 3*50 + 3*110 + 140) / 8 = 80 and y = (100 + 3*20 + 3*20 + 100) / 8 = 40.
    Verifier({{{20, 100}, {50, 20}, {110, 20}, {140, 100}}}, 15);
}

TEST_F(Curves, FourPointsMoveTheNearerControlPoint)
{
    Choisir_backcolor(4);
    Presser(SDLK_F9);
    Presser(QUATRE_POINTS);
    Glisser({{110, 50}, {18, 50}}, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(Cacher_curseur);
    // A third of the way from 110 to 18 is about 80, and the other control point starts near 48.
    // Their midpoint is 64, where the next drag is pressed.
    EXPECT_EQ(Lit_pixel(80, 47), 255) << "the cross at a third of the way";
    EXPECT_EQ(Lit_pixel(80, 50), 4);

    // Halfway between the two, the second one moves.
    Glisser({{64, 50}, {50, 60}, {40, 90}});
    Cliquer({100, 1});
    EXPECT_EQ(Lit_pixel(80, 47), 0);
    Cliquer({200, 200}, SDL_BUTTON_RIGHT);
    EXPECT_TRUE(Cacher_curseur);
    Verifier({{{110, 50}, {100, 1}, {40, 90}, {18, 50}}}, 4);
}

TEST_F(Curves, CrossesInTheMarginAndAtTheEdgesOfTheViewsLeaveNoTrace)
{
    Nouvelle_image(30, 30);
    Allumer_la_loupe();
    Presser(QUATRE_POINTS);
    Glisser({{2, 2}, {20, 20}});
    // The picture is 30 by 30, so (30, 30) lies just outside it, while (639, 479) tries the far
    // corner of the screen.
    Cliquer({0, 0});
    Cliquer({30, 30});
    Cliquer({639, 479});
    Cliquer({5, 5}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Operation_Taille_pile, 0);
    EXPECT_EQ(Dessin_de({20, 20, 1, 1}), Dessin{"#"});
}

} // namespace
