/*
 * Grabs pieces of a picture as a brush, by box or by lasso, and checks the brush, its handle and
 * what is left behind. Because the colours repeat by column, a brush tells which columns it came
 * from. The button held during the drag chooses between copying with the left and cutting with the
 * right.
 */
#include "core/state/config.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/operation.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/toolbar.hpp"
#include "drawing/pages.hpp"
#include "support/brushes.hpp"

namespace {

class Grabs : public Scenario {
protected:
    // Each pixel has the colour of its column, from 1 to 9.
    void SetUp() override
    {
        Demarrer();
        // No pixel is 0, so counting zeros later gives the number of pixels cut.
        Nouvelle_image(60, 40, [](int x, int) { return 1 + x % 9; });
    }
};

TEST_F(Grabs, AGrabbedBoxIsReadyToPaintWith)
{
    const Octets before = Pixels_de_l_image();
    const int pages = Principal_Backups.Nb_pages_allouees();
    Tiling_Decalage_X = 3;
    Config.Discontinu_auto = true;
    Presser('f');
    Presser('b');
    Glisser({{3, 6}, {1, 5}});

    // Columns 1 to 3 hold 2, 3 and 4, whichever corner the drag starts from.
    EXPECT_EQ(Dessin_de_la_brosse(), (Dessin{"234", "234"}));
    EXPECT_EQ(Pixels_de_l_image(), before);
    EXPECT_EQ(Principal_Backups.Nb_pages_allouees(), pages);
    EXPECT_EQ(Tiling_Decalage_X, 0);
    EXPECT_EQ(Operation_en_cours, OP_FREEHAND_MODE2);
    EXPECT_FALSE(Bouton[BOUTON_BROSSE].Enfonce);
    EXPECT_EQ(Ligne_d_etat(), "X:   1   Y:   5         ");
    Cliquer({7, 21});
    // With its handle in the middle, the brush covers x from 6 to 8 and y from 20 to 21; the third
    // row is untouched.
    EXPECT_EQ(Dessin_de({5, 20, 5, 3}), (Dessin{"62341", "62341", "67891"}));
}

TEST_F(Grabs, TheRightButtonCutsUpToThePicturesEdge)
{
    Presser('b');
    Glisser({{57, 38}, {90, 90}}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Dessin_de_la_brosse(), (Dessin{"456", "456"}));
    // The box is clipped to columns 57 to 59 and rows 38 to 39, which makes 6 pixels.
    EXPECT_EQ(Compter_pixels(0), 6);
    EXPECT_EQ(Operation_en_cours, OP_FREEHAND_MODE1);
    Presser('u');
    EXPECT_EQ(Compter_pixels(0), 0);
}

TEST_F(Grabs, OnTheGridTheFarLineIsLeftOutAndTheHandleIsAligned)
{
    Snap_Mode = true;
    Snap_Largeur = Snap_Hauteur = 8;
    Presser('b');
    Glisser({{25, 7}, {1, 1}});
    // The corners snap to (24, 8) and (0, 0). Without the far lines that leaves 24 by 8, whose
    // middle, (12, 4), is brought down to the grid at (8, 0).
    EXPECT_EQ(Dessin_de_la_brosse(), Dessin(8, "123456789123456789123456"));
    EXPECT_EQ(Poignee(), (Point{8, 0}));
}

TEST_F(Grabs, TheLassoTakesItsOutlineAndCutsOnlyWhatItTakes)
{
    const Dessin piece = {"1234", "123.", "12..", "1..."};
    const std::vector<Point> outline = {{9, 2}, {12, 2}, {9, 5}};
    Presser(TOUCHE_CTRL | 'b');
    Glisser(outline);
    // The click with the opposite button closes the outline. It does not decide whether the piece
    // is cut.
    Cliquer({50, 30}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Dessin_de_la_brosse(), piece);
    EXPECT_EQ(Poignee(), (Point{2, 2}));
    EXPECT_EQ(Compter_pixels(0), 0);
    EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_BROSSE_COULEUR);
    EXPECT_FALSE(Bouton[BOUTON_LASSO].Enfonce);

    Presser(TOUCHE_CTRL | 'b');
    Glisser(outline, SDL_BUTTON_RIGHT);
    Cliquer({50, 30});
    EXPECT_EQ(Dessin_de_la_brosse(), piece);
    EXPECT_EQ(Dessin_de({9, 2, 4, 4}), (Dessin{"....", "...4", "..34", ".234"}));
    Presser('u');
    EXPECT_EQ(Compter_pixels(0), 0);
}

TEST_F(Grabs, AGrabBesideThePictureKeepsTheBrush)
{
    Prendre_la_brosse({"12", "34"});
    Presser('b');
    // The box starts to the right of the 60 columns and the lasso lies below the 40 rows, so
    // neither holds a pixel to take.
    Glisser({{70, 10}, {80, 20}});
    Presser(TOUCHE_CTRL | 'b');
    Glisser({{10, 50}, {20, 50}, {10, 60}});
    Cliquer({10, 60}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Dessin_de_la_brosse(), (Dessin{"12", "34"}));
    EXPECT_EQ(Operation_Taille_pile, 0);
}

} // namespace
