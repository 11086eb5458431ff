/*
 * Drives the polygon and polyform tools with simulated keys and mouse, then compares the picture
 * with small character drawings. One button lays down the vertices and a click of the other closes
 * the figure. Filling is checked for its edges, the even-odd rule and clipping. The loops over
 * tools end on an undo, so that the next tool starts from an empty picture.
 */
#include "core/state/config.hpp"
#include "core/state/cursor.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/palette_strip.hpp"
#include "support/scenario.hpp"

namespace {

constexpr u16 POLYGONE = 'n';
constexpr u16 POLYFORM = TOUCHE_CTRL | 'n';
constexpr u16 POLYGONE_PLEIN = TOUCHE_SHIFT | 'n';
constexpr u16 POLYFORM_PLEIN = TOUCHE_CTRL | TOUCHE_SHIFT | 'n';

class Polygons : public Scenario {
protected:
    // The closing click is far away: its position must not count.
    static void Tracer(u16 tool, const std::vector<Point>& corners)
    {
        Presser(tool);
        for (const Point corner : corners)
            Cliquer(corner);
        Cliquer({300, 300}, SDL_BUTTON_RIGHT);
    }
};

TEST_F(Polygons, EachToolClosesItsFigureInOneUndoStep)
{
    // The outline has 5 + 2 + 2 + 2 + 1 = 12 pixels and the filled figure 5 + 4 + 3 + 2 = 14,
    // since filling leaves out the bottom row.
    const Dessin outline = {"#####", "#..#.", "#.#..", "##...", "#...."};
    const Dessin filled = {"#####", "####.", "###..", "##...", "....."};
    for (const auto& [tool, expected] : {std::pair{POLYGONE, outline},
                                         {POLYFORM, outline},
                                         {POLYGONE_PLEIN, filled},
                                         {POLYFORM_PLEIN, filled}}) {
        SCOPED_TRACE(Nom_touche(tool));
        Tracer(tool, {{1, 1}, {5, 1}, {1, 5}});
        EXPECT_EQ(Dessin_de({1, 1, 5, 5}), expected);
        EXPECT_EQ(Compter_pixels(15), expected == outline ? 12 : 14);
        EXPECT_EQ(Ligne_d_etat(), "X: 300   Y: 300         ");
        EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
        EXPECT_FALSE(Cacher_pinceau);
        // A single undo has to leave nothing, which would fail if the sides were recorded as
        // separate steps.
        Presser('u');
        EXPECT_EQ(Compter_pixels(15), 0);
    }
}

TEST_F(Polygons, PolyformsFollowTheHeldButtonInTheMagnifiedView)
{
    Allumer_la_loupe({200, 100});
    Choisir_backcolor(4);
    for (const auto& [tool, expected] : {std::pair{POLYFORM, Dessin{"4444", "4..4", "4444"}},
                                         {POLYFORM_PLEIN, Dessin{"4444", "4444", "...."}}}) {
        Presser(tool);
        Glisser({Dans_la_loupe({210, 110}), Dans_la_loupe({213, 110}), Dans_la_loupe({213, 112}),
                 Dans_la_loupe({210, 112})},
                SDL_BUTTON_RIGHT);
        Cliquer(Dans_la_loupe({230, 130}));
        EXPECT_EQ(Dessin_de({210, 110, 4, 3}), expected);
        Presser('u');
    }
}

TEST_F(Polygons, APolyformLeavesNoMarksOnProtectedPixels)
{
    Stencil_Mode = true;
    // With the whole stencil set, even the sides traced during the drag must not stay in the
    // picture.
    Stencil.fill(1);
    Presser(POLYFORM);
    Glisser({{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    Cliquer({300, 300}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Compter_pixels(15), 0);
}

TEST_F(Polygons, FlatSidesAreFilledOverTheirWholeRun)
{
    // These sides advance three columns per row, so a row takes in their whole run: at y = 1 the
    // vertex at x = 7 widens to 5..9.
    Tracer(POLYGONE_PLEIN, {{7, 1}, {13, 3}, {7, 5}, {1, 3}});
    EXPECT_EQ(Dessin_de({1, 1, 15, 5}), (Dessin{"....#####......", //
                                                ".###########...", //
                                                "#############..", //
                                                "...#######.....", //
                                                "..............."}));
}

TEST_F(Polygons, CrossingSidesFillByTheEvenOddRuleAndClipToThePicture)
{
    Nouvelle_image(90, 70);
    // At y = 50 the sides of this star cross near x = 22, 33, 67 and 78, so x = 50 lies past two
    // of them and stays empty; at y = 20 it lies past one and is filled.
    Tracer(POLYGONE_PLEIN, {{50, 0}, {80, 90}, {0, 35}, {100, 35}, {20, 90}});
    EXPECT_EQ(Dessin_de({50, 20, 1, 1}), Dessin{"#"});
    EXPECT_EQ(Dessin_de({50, 50, 1, 1}), Dessin{"."});
    EXPECT_EQ(Dessin_de({89, 36, 1, 1}), Dessin{"#"});
    EXPECT_EQ(Dessin_de({0, 37, 1, 1}), Dessin{"."});
    EXPECT_EQ(Dessin_de({33, 69, 1, 1}), Dessin{"#"});
}

TEST_F(Polygons, VerticesPastTheLimitAreLeftOut)
{
    // The click at (90, 90) would be a fourth vertex, so the 14-pixel triangle must remain.
    Config.Nb_sommets_polygone = 3;
    for (const u16 tool : {POLYGONE_PLEIN, POLYFORM_PLEIN}) {
        Presser(tool);
        Glisser({{1, 1}, {5, 1}});
        Cliquer({1, 5});
        Cliquer({90, 90});
        Cliquer({300, 300}, SDL_BUTTON_RIGHT);
        EXPECT_EQ(Compter_pixels(15), 14);
        Presser('u');
    }
}

} // namespace
