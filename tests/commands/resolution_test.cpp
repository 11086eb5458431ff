/*
 * Checks the resolution window, which sets the picture size, rates the video modes and switches
 * between them, and then the choice of a mode for a picture. The fixture's tests open the window
 * with Return, fill it in and leave by Return or Escape. BestVideoMode needs no running program:
 * it fills the global mode table and settings that Meilleur_mode_video reads.
 */
#include "commands/screen/best_video_mode.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/config.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/screen.hpp"
#include "drawing/page_files.hpp"
#include "support/scenario.hpp"

namespace {

enum : int { LARGEUR = 3, HAUTEUR, NOTE_DE_LA_FENETRE = 7, NOTE_DU_PREMIER_MODE };

class Resolution : public Scenario {
protected:
    // Leaves the window open, so that the caller decides between Return to apply and Escape to
    // cancel.
    static void Demander_la_taille(const char* width, const char* height)
    {
        Presser(SDLK_RETURN);
        Remplir_champ(LARGEUR, width);
        Remplir_champ(HAUTEUR, height);
    }
};

TEST_F(Resolution, AResizeKeepsTheTopLeftAndIsOneUndo)
{
    Nouvelle_image(2, 2, [](int x, int y) { return 1 + x + 2 * y; });
    Allumer_la_loupe();
    Demander_la_taille("3", "0");
    Presser(SDLK_RETURN);
    // A height of 0 is taken as 1, giving a picture of 3 x 1: the old top row 1, 2 and a new pixel
    // of colour 0.
    EXPECT_EQ(Pixels_de_l_image(), (Octets{1, 2, 0}));
    EXPECT_TRUE(Principal_Image_modifiee());
    EXPECT_FALSE(Loupe_Mode);
    Presser('u');
    EXPECT_EQ(Pixels_de_l_image(), (Octets{1, 2, 3, 4}));
}

TEST_F(Resolution, ASizeBeyondTheBudgetIsRefused)
{
    Demander_la_taille("9999", "9999");
    Presser(SDLK_RETURN);
    EXPECT_EQ(Titre_de_la_fenetre(), "Not enough memory!");
    Presser(SDLK_RETURN);
    EXPECT_EQ(Principal_Largeur_image, 640);
    EXPECT_FALSE(Principal_Image_modifiee());
}

TEST_F(Resolution, CancelKeepsOnlyTheRatingsAndAnUnsupportedModeIsNotSet)
{
    Demander_la_taille("10", "10");
    Cliquer_controle(NOTE_DE_LA_FENETRE);
    Cliquer_controle(NOTE_DU_PREMIER_MODE, SDL_BUTTON_RIGHT);
    Cliquer_controle(NOTE_DU_PREMIER_MODE, SDL_BUTTON_RIGHT);
    Presser(SDLK_ESCAPE);
    EXPECT_EQ(Principal_Largeur_image, 640);
    EXPECT_EQ(Mode_video[MODE_FENETRE].Etat, ETAT_MODE_FIXE);
    EXPECT_EQ(Mode_video[1].Etat, ETAT_MODE_NON_SUPPORTE);

    // Opens the window, moves down from the window mode to entry 1, just rated unsupported, and
    // confirms it.
    for (const u16 key : {SDLK_RETURN, SDLK_DOWN, SDLK_RETURN})
        Presser(key);
    EXPECT_FALSE(Plein_ecran);
}

TEST_F(Resolution, ARightClickTakesAModeWithItsSizeAndTheSafeModeComesBack)
{
    Presser(SDLK_RETURN);
    // Rows are 8 pixels high and start at 70, so this is row 2, counting from 0.
    Cliquer(Dans_fenetre(100, 70 + 2 * 8), SDL_BUTTON_RIGHT);
    Presser(SDLK_RETURN);
    EXPECT_EQ(Libelle_mode(Resolution_actuelle), "320x224");
    EXPECT_EQ((Point{Principal_Largeur_image, Hauteur_ecran}), (Point{320, 224}));
    Presser(TOUCHE_SHIFT | SDLK_RETURN);
    EXPECT_EQ(Resolution_actuelle, MODE_FENETRE);
    EXPECT_EQ(Hauteur_ecran, 400);
}

TEST(BestVideoMode, FitsThePictureOrItsDeclaredScreen)
{
    // Entry 0 is the window. Entry 2 has a poor rating, to show that a mode which fits can still
    // be passed over.
    Mode_video = {{{640, 480, false, ETAT_MODE_FIXE},
                   {320, 200, true},
                   {400, 300, true, ETAT_MODE_IMPARFAIT},
                   {640, 480, true},
                   {800, 600, true}}};
    Nb_modes_video = 5;
    struct Case {
        int current;
        Point picture;
        Point declared;
        int rule;
        int best;
    };
    // A picture of 648 x 484 still takes 640 x 480, while 700 x 500 needs 800 x 600. 400 x 300
    // skips its exact but imperfect mode for entry 3, and 3000 x 2000 gets the largest. A declared
    // screen of 320 x 200 counts under RESOLUTION_SELON_ECRAN but not under
    // RESOLUTION_SELON_IMAGE.
    for (const Case& test : std::initializer_list<Case>{
             {0, {700, 500}, {}, RESOLUTION_SELON_ECRAN, 0},
             {1, {700, 500}, {}, RESOLUTION_SELON_ECRAN, 4},
             {1, {648, 484}, {}, RESOLUTION_SELON_ECRAN, 3},
             {1, {400, 300}, {}, RESOLUTION_SELON_ECRAN, 3},
             {1, {3000, 2000}, {}, RESOLUTION_SELON_ECRAN, 4},
             {3, {700, 500}, {320, 200}, RESOLUTION_SELON_ECRAN, 1},
             {3, {700, 500}, {320, 200}, RESOLUTION_SELON_IMAGE, 4},
         }) {
        Resolution_actuelle = test.current;
        Principal_Largeur_image = test.picture.X;
        Principal_Hauteur_image = test.picture.Y;
        Ecran_original_X = test.declared.X;
        Ecran_original_Y = test.declared.Y;
        Config.Resolution_selon = test.rule;
        EXPECT_EQ(Meilleur_mode_video(), test.best) << test.picture.X << " from " << test.current;
    }
}

} // namespace
