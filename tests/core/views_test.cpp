/*
 * Checks what the normal and the magnified view show, where the picture ends, which updates reach
 * the screen and how the grid moves the paintbrush. Pictures are built from a formula on x and y,
 * so the colour expected at a screen position can be computed.
 */
#include "core/screen/drivers.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/paintbrush.hpp"
#include "core/state/view.hpp"
#include "core/view/screen_update.hpp"
#include "support/scenario.hpp"

namespace {

using Views = Scenario;

TEST_F(Views, BothShowTheSamePixelsAndAZoomKeepsTheCentre)
{
    Nouvelle_image(1000, 1000, [](int x, int y) { return x * 3 + y; });
    Allumer_la_loupe({400, 500});
    // Blocks of 4 screen pixels give 43 / 4 = 10 and 83 / 4 = 20, hence picture pixel (410, 520).
    // Its value 1750 is cut to a byte, 214.
    EXPECT_EQ(Lit_pixel(Principal_X_Zoom + 43, 83), u8(410 * 3 + 520));
    EXPECT_EQ(Lit_pixel(410 - Principal_Decalage_X, 520 - Principal_Decalage_Y), u8(410 * 3 + 520));

    const auto centre = [] {
        return Point{Loupe_Decalage_X + Loupe_Largeur / 2, Loupe_Decalage_Y + Loupe_Hauteur / 2};
    };
    const Point before = centre();
    // Makes as many steps as there are factors, so the last presses come when the zoom is already
    // at its end. The centre has to hold there too.
    for (int step = 0; step < NB_FACTEURS_ZOOM; ++step) {
        Presser(SDLK_KP_PLUS);
        EXPECT_EQ(centre(), before);
    }
    EXPECT_EQ(Loupe_Facteur, 20);
}

TEST_F(Views, ASmallPictureHasMarginsAndDottedLimits)
{
    Config.Limites_visibles = true;
    Nouvelle_image(50, 40, [](int, int) { return 9; });
    EXPECT_EQ(Lit_pixel(49, 39), 9);
    EXPECT_EQ(Lit_pixel(50, 39), CM_Blanc);
    EXPECT_EQ(Lit_pixel(49, 40), CM_Blanc);
    // The dots alternate: on this limit white falls where x + y is odd, black where it is even.
    EXPECT_EQ(Lit_pixel(50, 40), CM_Noir);
    EXPECT_EQ(Lit_pixel(51, 39), 0);
}

TEST_F(Views, ARectangleOutOfViewFlushesNothing)
{
    Allumer_la_loupe();
    const int before = Nombre_de_flushs();
    // One lies to the right, one to the left, one below, and the last is empty.
    for (const Rectangle area : {Rectangle{700, 5, 9, 9}, Rectangle{-20, 5, 9, 9},
                                 Rectangle{5, 400, 9, 9}, Rectangle{5, 5, 0, 0}})
        Mettre_Ecran_A_Jour(area);
    EXPECT_EQ(Nombre_de_flushs(), before);
}

TEST_F(Views, TheGridSnapsToTheNearestPoint)
{
    Snap_Decalage_Y = 2;
    Presser('g');
    // Points lie 8 apart, shifted down by 2. So 3 goes back to 0 and 5 to 2, while the halfway
    // values 4 and 6 go on to 8 and 10.
    Deplacer_souris({3, 5});
    EXPECT_EQ(Position_pinceau(), (Point{0, 2}));
    Deplacer_souris({4, 6});
    EXPECT_EQ(Position_pinceau(), (Point{8, 10}));
}

} // namespace
