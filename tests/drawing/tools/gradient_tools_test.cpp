/*
 * Draws shaded rectangles, circles and ellipses and compares their colours with small patterns.
 * Choisir loads a gradient and then picks the tool; a first drag sets the shape, and a second step
 * gives the vector or the light. Verifier_la_fin checks that the tool is ready to start again,
 * then undoes the figure. It therefore needs the figure to be the sole change, and it leaves a
 * blank picture for the next round of a loop.
 */
#include "core/screen/drivers.hpp"
#include "core/state/cursor.hpp"
#include "core/state/operation.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/palette_strip.hpp"
#include "drawing/gradient_techniques.hpp"
#include "support/scenario.hpp"

namespace {

constexpr u16 RECTANGLE = TOUCHE_ALT | 'r';
constexpr u16 CERCLE = TOUCHE_ALT | 'c';
constexpr u16 ELLIPSE = TOUCHE_ALT | TOUCHE_SHIFT | 'c';

class GradientTools : public Scenario {
protected:
    static void Choisir(u16 tool, Fiche_degrade gradient = {1, 4})
    {
        // The entry must be filled before it is loaded, and loaded before the tool draws with it.
        Degrade_Tableau[0] = gradient;
        Degrade_Charger_infos_du_tableau(0);
        Presser(tool);
    }

    static void Verifier_la_fin(Forme_de_curseur cursor)
    {
        EXPECT_EQ(Operation_Taille_pile, 0);
        EXPECT_EQ(Forme_curseur, cursor);
        EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_DISC);
        EXPECT_FALSE(Cacher_pinceau);
        Presser('u');
        EXPECT_EQ(Compter_pixels(0), Principal_Largeur_image * Principal_Hauteur_image);
    }
};

TEST_F(GradientTools, TheRectanglesColoursFollowItsVector)
{
    struct Cas {
        Point Debut;
        Point Fin;
        Dessin Attendu;
    };
    Choisir(RECTANGLE);
    // Several of these vectors lie along the mark of the first corner.
    for (const Cas& test :
         std::vector<Cas>{{{10, 10}, {18, 10}, {"11223344", "11223344", "11223344"}},
                          {{13, 10}, {9, 10}, {"43212344", "43212344", "43212344"}},
                          {{10, 12}, {10, 10}, {"44444444", "33333333", "11111111"}},
                          {{10, 10}, {13, 14}, {"11112334", "11223344", "12234444"}},
                          {{12, 11}, {12, 11}, {"44444444", "44444444", "44444444"}}}) {
        // The first drag gives the box, the second the vector. The stop at (3, 10) must have no
        // effect.
        Glisser({{10, 10}, {17, 12}});
        Glisser({test.Debut, {3, 10}, test.Fin});
        EXPECT_EQ(Dessin_de({10, 10, 8, 3}), test.Attendu);
        Verifier_la_fin(FORME_CURSEUR_RETICULE);
    }
}

TEST_F(GradientTools, TheRectangleIsClippedToASmallPictureAndShiftSnapsItsVector)
{
    Nouvelle_image(6, 3);
    Choisir(RECTANGLE);
    // Tried first with the right button, which must leave no step waiting before the same box is
    // drawn with the left.
    Glisser({{300, 200}, {2, 1}}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Operation_Taille_pile, 0);
    Glisser({{300, 200}, {2, 1}});
    Tenir_modificateurs(KMOD_LSHIFT);
    // Shift levels the vector from (2, 1) to (6, 0). Four columns then take one colour each, and
    // both rows are alike.
    Glisser({{2, 1}, {6, 0}});
    Tenir_modificateurs(KMOD_NONE);
    EXPECT_EQ(Dessin_de({0, 0, 6, 3}), (Dessin{"......", "..1234", "..1234"}));
    Verifier_la_fin(FORME_CURSEUR_RETICULE);
}

TEST_F(GradientTools, TheCircleIsShadedFromTheLightOfTheSecondClick)
{
    Allumer_la_loupe();
    Choisir(CERCLE);
    Glisser({Dans_la_loupe({10, 10}), Dans_la_loupe({12, 10})});
    Deplacer_souris(Dans_la_loupe({9, 10}));
    // While the light is being placed, the line shows its offset from the centre: 9 - 10 = -1
    // across and 0 down, with \xB1 as the plus-minus sign.
    EXPECT_EQ(Ligne_d_etat(), "X:-   1   Y:\xB1   0       ");
    EXPECT_EQ(Compter_pixels(1), 0);
    Cliquer(Dans_la_loupe({9, 10}));
    EXPECT_EQ(Dessin_de({8, 8, 5, 5}), (Dessin{"..3..", ".113.", "11124", ".113.", "..3.."}));
    Verifier_la_fin(FORME_CURSEUR_CIBLE);
}

TEST_F(GradientTools, TheEllipseTakesItsScaleFromItsDiagonal)
{
    Choisir(ELLIPSE, {1, 10});
    // The half axes are 3 and 1. With the light at the centre, the scale runs from 1 there to 10,
    // shown as A, at the ends.
    Glisser({{10, 10}, {13, 11}});
    Cliquer({10, 10});
    EXPECT_EQ(Dessin_de({7, 9, 7, 3}), (Dessin{"A63236A", "A52125A", "A63236A"}));
    Verifier_la_fin(FORME_CURSEUR_CIBLE);
}

TEST_F(GradientTools, TheRightButtonFillsFlatOrGivesUpTheLight)
{
    Choisir_backcolor(9);
    for (const u16 tool : {CERCLE, ELLIPSE}) {
        Choisir(tool);
        Glisser({{10, 10}, {12, 10}}, SDL_BUTTON_RIGHT);
        // A circle of radius 2 has rows of 1, 3, 5, 3 and 1 pixels, 13 in all; the ellipse has no
        // height and is a row of 5.
        EXPECT_EQ(Compter_pixels(9), tool == CERCLE ? 13 : 5);
        Verifier_la_fin(FORME_CURSEUR_CIBLE);

        Glisser({{10, 10}, {12, 11}});
        // The shape is set but waits for its light, and this click gives it up without drawing.
        Cliquer({11, 10}, SDL_BUTTON_RIGHT);
        EXPECT_EQ(Dessin_de({8, 10, 5, 1}), Dessin{"....."});
        Verifier_la_fin(FORME_CURSEUR_CIBLE);
    }
}

TEST_F(GradientTools, ThePressMarksTheCentreOnTheScreenAlone)
{
    Cacher_curseur = true;
    for (const u16 tool : {CERCLE, ELLIPSE}) {
        Choisir(tool);
        Deplacer_souris({10, 10});
        Enfoncer();
        EXPECT_EQ(Lit_pixel(10, 10), Fore_color);
        Relacher();
        Cliquer({30, 30}, SDL_BUTTON_RIGHT);
        Verifier_la_fin(FORME_CURSEUR_CIBLE);
    }
}

TEST_F(GradientTools, ALargeSphereOfAllColoursNeverTurnsBack)
{
    Redimensionner(1600, 200);
    Nouvelle_image(1600, 20);
    Choisir(CERCLE, {0, 255, 0, 0, DEGRADE_DE_TRAMES_ETENDUES});
    Glisser({{790, 1}, {0, 1}});
    Cliquer({0, 1});
    Octets even_pixels;
    // The circle spans x from 0 to 1580 with the light at the left edge, so colours may not fall
    // from left to right. Taking every second column of the top row keeps the dither from mixing
    // its two phases into the comparison.
    for (int x = 0; x < 1580; x += 2)
        even_pixels.push_back(Principal_Ecran[x]);
    EXPECT_TRUE(std::is_sorted(even_pixels.begin(), even_pixels.end()));
    EXPECT_EQ(even_pixels.back(), 254); // the sieve holds it one short of the last colour
}

} // namespace
