/*
 * Presses shortcuts and reads the global drawing state they change: paintbrush size, the two
 * colours, the scroll offset and the zoom. It looks above all at the ends of each range, where a
 * value stops or wraps around.
 */
#include "core/state/magnifier.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "drawing/keyboard_actions.hpp"
#include "drawing/paintbrush_shapes.hpp"
#include "support/scenario.hpp"

namespace {

using KeyboardActions = Scenario;

TEST_F(KeyboardActions, EachPaintbrushShapeHasItsOwnSizeStep)
{
    struct Case {
        Forme_de_pinceau shape;
        Point before;
        char key;
        Point after;
    };
    // Discs and diamonds keep odd sizes, so both 5 and 4 shrink to 3 and 1 grows to 3. The square
    // goes by 1, and a bar changes its length but not its thickness. At 1 and 127 the disc stays
    // as it is.
    for (const Case test : {Case{FORME_PINCEAU_DISC, {5, 5}, ',', {3, 3}},
                            Case{FORME_PINCEAU_DISC, {4, 4}, ',', {3, 3}},
                            Case{FORME_PINCEAU_DISC, {1, 1}, ',', {1, 1}},
                            Case{FORME_PINCEAU_DIAMOND, {1, 1}, '.', {3, 3}},
                            Case{FORME_PINCEAU_DISC, {127, 127}, '.', {127, 127}},
                            Case{FORME_PINCEAU_SQUARE, {3, 3}, '.', {4, 4}},
                            Case{FORME_PINCEAU_HORIZ_BAR, {3, 1}, '.', {4, 1}},
                            Case{FORME_PINCEAU_VERTICAL_BAR, {1, 3}, ',', {1, 2}},
                            Case{FORME_PINCEAU_MISC, {3, 3}, '.', {3, 3}}}) {
        // Set up anew for each case, since the key changes the same globals.
        Pinceau_Forme = test.shape;
        Modifier_pinceau(test.before.X, test.before.Y);
        Changer_la_forme_du_pinceau(test.shape);
        Presser(test.key);
        EXPECT_EQ((Point{Pinceau_Largeur, Pinceau_Hauteur}), test.after) << int{test.shape};
    }
}

TEST_F(KeyboardActions, TheColoursWrapAroundAndTheStripFollows)
{
    // The back colour goes from 0 to 255, yet the strip stays at 0 because it follows the fore
    // colour.
    Presser(TOUCHE_SHIFT | '[');
    EXPECT_EQ(Back_color, 255);
    EXPECT_EQ(Couleur_debut_palette, 0);
    // Swaps the two colours. The fore colour becomes 255, which moves the strip to 192, and the
    // back colour becomes 15, which explains the 16 at the end.
    Presser(TOUCHE_SHIFT | '`');
    EXPECT_EQ(Couleur_debut_palette, 192);
    Presser(']');
    EXPECT_EQ(Fore_color, 0);
    EXPECT_EQ(Couleur_debut_palette, 0);
    Presser(TOUCHE_SHIFT | ']');
    EXPECT_EQ(Back_color, 16);
}

TEST_F(KeyboardActions, ScrollingAgainstAnEdgeRedrawsNothing)
{
    // The view is 640 wide, so the offset can't exceed 650 - 640 = 10, and a picture 100 high
    // leaves no room to scroll down.
    Nouvelle_image(650, 100);
    Presser(SDLK_RIGHT);
    EXPECT_EQ(Principal_Decalage_X, 10);
    const int before = Nombre_de_flushs();
    // Asks for a move both ways when neither is possible.
    Scroller_ecran(1, 1);
    EXPECT_EQ(Nombre_de_flushs(), before);
}

TEST_F(KeyboardActions, TheZoomStopsAtBothEndsAndCanBeSetWithTheMagnifierOff)
{
    // The magnifier is still off here, but the factor changes and stops at 2.
    for (int count = 0; count < 3; ++count)
        Presser(SDLK_KP_MINUS);
    EXPECT_EQ(Loupe_Facteur, 2);
    Nouvelle_image(640, 480, [](int x, int y) { return x ^ y; });
    Allumer_la_loupe({100, 100});
    // One press for each factor is enough to reach the end from any start.
    for (int count = 0; count < NB_FACTEURS_ZOOM; ++count)
        Presser(SDLK_KP_PLUS);
    EXPECT_EQ(Loupe_Facteur, 20);
}

} // namespace
