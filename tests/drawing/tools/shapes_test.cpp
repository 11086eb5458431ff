/*
 * Draws rectangles, circles and ellipses by dragging, and compares the result with a table of
 * expected drawings. The same table serves for the plain view and for a scrolled magnifier,
 * through a function that turns picture positions into screen ones. While the button is held the
 * figure shows only on the screen; releasing it writes the picture. Other tests cover the
 * paintbrush, clipping and the snap grid.
 */
#include "core/screen/drivers.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/paintbrush.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/ui/palette_strip.hpp"
#include "drawing/gradient_techniques.hpp"
#include "drawing/keyboard_actions.hpp"
#include "support/scenario.hpp"

namespace {

using Shapes = Scenario;

struct Figure {
    u16 Touche;
    Point Depart;
    // The start of the status line during the drag. A rectangle counts both end pixels, so (1, 1)
    // to (6, 4) measures 6 by 4.
    const char* Mesure;
    // The circle from (4, 2) to (6, 4) has a squared radius of 4 + 4 = 8, shown rounded as 3. A
    // pixel 3 away on an axis is outside, as 9 > 8, but the one at (2, 2) is inside, so the disc
    // is a full 5 x 5 square.
    Dessin Attendu;
};

// Each is dragged to (6, 4), and lies in the 7 x 5 pixels at the corner.
const std::vector<Figure> FIGURES = {
    {'r', {1, 1}, "\x1D:   6   \x12:   4", {".......", ".######", ".#....#", ".#....#", ".######"}},
    {TOUCHE_SHIFT | 'r',
     {2, 3},
     "\x1D:   5   \x12:   2",
     {".......", ".......", ".......", "..#####", "..#####"}},
    {'c', {4, 2}, "Radius:   3    ", {"..#####", "..#...#", "..#...#", "..#...#", "..#####"}},
    {TOUCHE_SHIFT | 'c',
     {4, 2},
     "Radius:   3    ",
     {"..#####", "..#####", "..#####", "..#####", "..#####"}},
    {TOUCHE_CTRL | 'c',
     {3, 2},
     "X:+   3   Y:+   2",
     {".#####.", "#.....#", "#.....#", "#.....#", ".#####."}},
    {TOUCHE_CTRL | TOUCHE_SHIFT | 'c',
     {3, 2},
     "X:+   3   Y:+   2",
     {".#####.", "#######", "#######", "#######", ".#####."}},
};

void Verifier(const Figure& figure, Point origin, Point (*on_screen)(Point), int button)
{
    SCOPED_TRACE(figure.Touche);
    Presser(figure.Touche);
    Deplacer_souris(on_screen(origin + figure.Depart));
    Enfoncer(button);
    // Overshooting first makes sure that a larger sizing leaves nothing behind once the drag
    // shrinks back.
    Deplacer_souris(on_screen(origin + Point{40, 30}));
    Deplacer_souris(on_screen(origin + Point{6, 4}));
    const std::string measure = figure.Mesure;
    EXPECT_EQ(Ligne_d_etat().substr(0, measure.size()), measure);
    // The button is still down, so the picture itself must not have changed yet.
    EXPECT_EQ(Compter_pixels(15), 0);
    Relacher();

    EXPECT_EQ(Dessin_de({origin.X, origin.Y, 7, 5}), figure.Attendu);
    EXPECT_EQ(Ligne_d_etat().substr(0, 2), "X:");
    EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
    Presser('u');
    EXPECT_EQ(Compter_pixels(15), 0);
}

TEST_F(Shapes, EachIsSizedByADragAndTakenBackByOneUndo)
{
    for (const Figure& figure : FIGURES)
        Verifier(
            figure, {}, [](Point picture) { return picture; }, SDL_BUTTON_LEFT);
}

TEST_F(Shapes, TheRightButtonDrawsTheSameInAScrolledMagnifier)
{
    Choisir_forecolor(3);
    // The right button draws in the backcolor, so that is the one set to the 15 that Verifier
    // counts; a figure in the forecolor would show up as 3.
    Choisir_backcolor(15);
    Allumer_la_loupe({300, 300});
    // Without a scrolled view the test would not exercise the offset between screen and picture.
    ASSERT_GT(Principal_Decalage_X, 0);
    for (const Figure& figure : FIGURES)
        Verifier(figure, {310, 310}, Dans_la_loupe, SDL_BUTTON_RIGHT);
}

TEST_F(Shapes, OnlyOutlinesTakeThePaintbrushShape)
{
    Presser('.');
    for (const Figure& figure : FIGURES) {
        Presser(figure.Touche);
        // A click without a drag gives a figure of a single point: an outline stamps the
        // five-pixel brush there, a filled figure paints only the point.
        Cliquer({20, 20});
        const bool filled = (figure.Touche & TOUCHE_SHIFT) != 0;
        EXPECT_EQ(Compter_pixels(15), filled ? 1 : 5) << figure.Touche;
        Presser('u');
    }
}

TEST_F(Shapes, TheSizingIsShownOnTheScreen)
{
    Presser('r');
    Deplacer_souris({50, 50});
    Enfoncer();
    Deplacer_souris({20, 20});
    EXPECT_EQ(Lit_pixel(50, 300), 255) << "the first corner's cross-hair";
    Relacher();

    Presser('c');
    Deplacer_souris({200, 200});
    Enfoncer();
    Deplacer_souris({250, 200});
    EXPECT_EQ(Lit_pixel(150, 200), 15);
    Relacher();
}

TEST_F(Shapes, FiguresAreCutAtEveryEdgeOfASmallPicture)
{
    Nouvelle_image(20, 10);
    for (const Figure& figure : FIGURES) {
        Presser(figure.Touche);
        Glisser({{10, 5}, {300, 200}});
        Glisser({{100, 100}, {0, 0}});
        if ((figure.Touche & TOUCHE_SHIFT) != 0) {
            // The two drags cover the picture between them, 20 x 10 = 200 pixels. Outlines are not
            // counted, since a large circle's edge can lie wholly outside.
            EXPECT_EQ(Compter_pixels(15), 200) << figure.Touche;
        }
        Presser(SDLK_BACKSPACE);
    }
}

// On a 7 x 9 grid over a view scrolled by (3, 3), the top-left corner of the view snaps to (0, 0),
// above and left of the view, and the bottom-right one to (644, 396), below and right of it.
TEST_F(Shapes, OnTheGridOfAScrolledViewOnlyTheFilledRectangleStopsAtTheViewsFarEdges)
{
    // The view shows columns 3 to 642 and rows 3 to 394. The nearest grid point to (642, 394) is
    // (92 * 7, 44 * 9) = (644, 396), well inside this picture, so the picture's own edges cut
    // nothing.
    Nouvelle_image(900, 700);
    Scroller_ecran(3, 3);
    ASSERT_EQ(Menu_Ordonnee, 392);
    Snap_Mode = true;
    Snap_Largeur = 7;
    Snap_Hauteur = 9;
    Choisir_forecolor(5);
    // A gradient from 5 to 5 paints a single colour, so its pixels can be counted like those of a
    // plain fill.
    Degrade_Tableau[0] = {5, 5};
    Degrade_Charger_infos_du_tableau(0);
    const std::vector<std::pair<u16, Point>> cases = {
        {TOUCHE_SHIFT | 'r', {642, 394}}, // cut to the view's last column and row
        {TOUCHE_ALT | 'r', {644, 396}}};
    for (const auto& [tool, last] : cases) {
        SCOPED_TRACE(Nom_touche(tool));
        Presser(tool);
        Glisser({{0, 0}, {639, 391}});
        // The gradient rectangle takes a second drag after the one that sizes it.
        if (tool == (TOUCHE_ALT | 'r'))
            Glisser({{10, 10}, {20, 10}});
        EXPECT_EQ(Compter_pixels(5), (last.X + 1) * (last.Y + 1));
        for (const Point corner : {Point{0, 0}, last})
            EXPECT_EQ(Principal_Ecran[corner.Y * Principal_Largeur_image + corner.X], 5);
        Presser('u');
    }
}

} // namespace
