/*
 * Plays mouse moves, clicks, keys and window resizes through the scenario driver, then compares
 * the program's own global state, status line and picture with what the user should get. Steps
 * within a test build on each other, so the tool, view offset or screen size that one step leaves
 * is where the next begins, and reordering them changes the expected numbers.
 */
#include "core/screen/cursor_pair.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/operation.hpp"
#include "core/state/screen.hpp"
#include "core/state/shortcuts.hpp"
#include "core/state/view.hpp"
#include "core/ui/display_switch.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/toolbar_display.hpp"
#include "core/ui/toolbar_units.hpp"
#include "core/view/view_geometry.hpp"
#include "support/scenario.hpp"

namespace {

using MainLoop = Scenario;

TEST_F(MainLoop, TheStatusLineFollowsTheMouse)
{
    Deplacer_souris(Centre_du_bouton(BOUTON_RECTANGLE_PLEIN));
    // Every expected line is padded to 24 characters, so a shorter text also has to blank what a
    // longer one left.
    EXPECT_EQ(Ligne_d_etat(), "Filled rectangles       ");
    Deplacer_souris(Menu_vers_ecran({68 + 8, 1 + 7, 1, 1}).Coin());
    EXPECT_EQ(Ligne_d_etat(), std::string(24, ' ')) << "between two triangles";
    Deplacer_souris(Menu_vers_ecran({255 + 8, 2 + 28, 1, 1}).Coin());
    EXPECT_EQ(Ligne_d_etat(), "Color #15 (63,63,63)    ");
    Deplacer_souris({123, 45});
    EXPECT_EQ(Ligne_d_etat(), "X: 123   Y:  45         ");
    Presser('`');
    EXPECT_EQ(Ligne_d_etat(), "X: 123   Y:  45   (   0)");
    Presser('`');
    EXPECT_EQ(Ligne_d_etat(), "X: 123   Y:  45         ");
}

TEST_F(MainLoop, CoordinatesOfFiveDigitsShowWholeAndGoAsTheyCame)
{
    // Brings a given picture pixel under the mouse. The offsets asked for may be pulled back to
    // keep the view on the picture, so the mouse position is worked out from those that remain:
    // with a picture 10 wide, asking for X 3 leaves offset 0 and the mouse goes to 3.
    const auto pointer = [](Point picture) {
        {
            const Curseur_masque hidden;
            Principal_Decalage_X = picture.X;
            Principal_Decalage_Y = picture.Y;
            Recadrer_les_vues();
            Tout_reafficher();
        }
        Deplacer_souris(picture - Point{Principal_Decalage_X, Principal_Decalage_Y});
    };
    Nouvelle_image(10, COTE_MAX_IMAGE);
    pointer({3, 32727});
    // A coordinate has four columns and a gap of three after it; the fifth digit takes one column
    // of the gap, so what follows stays in place.
    EXPECT_EQ(Ligne_d_etat(), "X:   3   Y:32727        ");
    Presser('`');
    EXPECT_EQ(Ligne_d_etat(), "X:   3   Y:32727  (   0)");
    pointer({3, 9990});
    // With the view at 9990, mouse rows 10 and 9 give 10000 and 9999, the step where the fifth
    // digit must be wiped.
    Deplacer_souris({3, 10});
    EXPECT_EQ(Ligne_d_etat(), "X:   3   Y:10000  (   0)");
    Deplacer_souris({3, 9});
    EXPECT_EQ(Ligne_d_etat(), "X:   3   Y:9999   (   0)");
    Presser('`');

    Nouvelle_image(COTE_MAX_IMAGE, 10);
    pointer({32727, 4});
    EXPECT_EQ(Ligne_d_etat(), "X:32727  Y:   4         ");
    pointer({9990, 4});
    Deplacer_souris({10, 4});
    EXPECT_EQ(Ligne_d_etat(), "X:10000  Y:   4         ");
    Deplacer_souris({9, 4});
    EXPECT_EQ(Ligne_d_etat(), "X:9999   Y:   4         ");
}

TEST_F(MainLoop, AnIdlePassSendsNothingToTheDisplay)
{
    for (const Point place :
         {Point{50, 50}, Centre_du_bouton(BOUTON_FILL), Centre_du_bouton(BOUTON_CHOIX_COULEUR)}) {
        Deplacer_souris(place);
        // Counted after the move, which may itself draw.
        const int before = Nombre_de_flushs();
        Envoyer({}, 20);
        EXPECT_EQ(Nombre_de_flushs(), before);
    }
}

TEST_F(MainLoop, AResizeRescalesTheInterface)
{
    struct Case {
        Point asked;
        Point obtained;
        int scale;
    };
    // The scale is the smaller whole ratio to 320x200: 1024/320 and 768/200 both give 3, while
    // 644/320 gives 2 but 399/200 only 1. Width 642 goes up to a multiple of 4, and 320x200 is the
    // least size.
    for (const Case test : {Case{{1024, 768}, {1024, 768}, 3}, Case{{642, 399}, {644, 399}, 1},
                            Case{{100, 100}, {320, 200}, 1}}) {
        Redimensionner(test.asked.X, test.asked.Y);
        EXPECT_EQ((Point{Largeur_ecran, Hauteur_ecran}), test.obtained);
        EXPECT_EQ(Menu_Facteur_X, test.scale);
    }
    Refuser_modes_video(1);
    Redimensionner(800, 600);
    // The width that the last case left, since the refused mode must change nothing.
    EXPECT_EQ(Largeur_ecran, 320);
}

TEST_F(MainLoop, AResizeKeepsTheMagnifierWorkingAndInsideThePicture)
{
    Allumer_la_loupe({600, 400});
    Redimensionner(2000, 900);
    // The larger view would run past the 640x480 picture from its old offset, so it has to be
    // moved back until the edges meet.
    EXPECT_EQ(Loupe_Decalage_X + Loupe_Largeur, 640);
    EXPECT_EQ(Loupe_Decalage_Y + Loupe_Hauteur, 480);
    Presser(SDLK_KP_MINUS);
    Presser(SDLK_KP_MINUS);
    // The click below proves nothing about wide views unless the magnifier shows more than 512
    // pixels across.
    ASSERT_GT(Loupe_Largeur, 512);
    Cliquer(Dans_la_loupe({639, 479}));
    EXPECT_EQ(Dessin_de({639, 479, 1, 1}), Dessin{"#"});
}

TEST_F(MainLoop, AResizeWaitsForTheEndOfAStroke)
{
    Presser('l');
    Enfoncer();
    Redimensionner(800, 600);
    // The button is still down, so the new size is held back until the release.
    EXPECT_EQ(Largeur_ecran, 640);
    Relacher();
    EXPECT_EQ(Largeur_ecran, 800);
}

TEST_F(MainLoop, ARefusedResizeInFullScreenKeepsTheSizeOfTheWindow)
{
    Executer([] {
        const Curseur_masque hidden;
        Initialiser_mode_video(800, 600, true);
        Tout_reafficher();
    });
    Refuser_modes_video(1);
    Redimensionner(400, 300);
    EXPECT_TRUE(Plein_ecran);
    // The size to return to on leaving full screen must not become that of the refused request.
    EXPECT_EQ(Mode_video[MODE_FENETRE].Largeur, 640);
}

TEST_F(MainLoop, AKeyRunsOnlyTheFirstCommandThatHasIt)
{
    Bouton[BOUTON_LIGNES].Raccourci_droite = Bouton[BOUTON_SPRAY].Raccourci_gauche;
    Presser('a');
    EXPECT_EQ(Operation_en_cours, OP_K_LIGNE);
    Config_Touche[SPECIAL_NEXT_FORECOLOR] = 'd';
    Presser('d');
    EXPECT_EQ(Fore_color, 16);
    // Still the tool chosen by the previous key, so no button answered 'd' as well.
    EXPECT_EQ(Operation_en_cours, OP_K_LIGNE);
}

TEST_F(MainLoop, TheSplitBarCanBeDraggedButLeavesBothViewsUsable)
{
    Allumer_la_loupe();
    EXPECT_EQ(Principal_Split, 180);
    Glisser({{185, 50}, {285, 50}});
    // The bar was taken 5 pixels right of the split, and that distance is kept: 285 - 5 = 280.
    EXPECT_EQ(Principal_Split, 280);
    Glisser({{285, 50}, {639, 50}});
    EXPECT_EQ(Loupe_Largeur, 4);
    Glisser({{Principal_Split, 50}, {0, 50}});
    EXPECT_GE(Principal_Split, Loupe_Largeur);
    // Moving the bar must not also draw.
    EXPECT_EQ(Compter_pixels(15), 0);
}

TEST_F(MainLoop, TheScrollKeysHaveThreeSpeedsAndStopAtTheEdges)
{
    Nouvelle_image(900, 900);
    const auto offset_after = [](u16 key) {
        Presser(key);
        return Point{Principal_Decalage_X, Principal_Decalage_Y};
    };
    // On the 640x480 screen a plain key moves by an eighth of the view (80), Shift by a quarter
    // (120 down) and Alt by one pixel. Shift and left would go 160 back from 80, so it stops at 0.
    EXPECT_EQ(offset_after(SDLK_RIGHT), (Point{80, 0}));
    EXPECT_EQ(offset_after(TOUCHE_SHIFT | SDLK_DOWN), (Point{80, 120}));
    EXPECT_EQ(offset_after(TOUCHE_ALT | SDLK_UP), (Point{80, 119}));
    EXPECT_EQ(offset_after(TOUCHE_SHIFT | SDLK_LEFT), (Point{0, 119}));
    Allumer_la_loupe();
    Presser(SDLK_RIGHT);
    EXPECT_EQ(Loupe_Decalage_X, Loupe_Largeur / 4);
}

} // namespace
