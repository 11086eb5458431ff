/*
 * Drives the brush effects window through the interface: a test takes a brush written as rows of
 * digits, opens the window from the toolbar, clicks one control by its number and reads the
 * resulting state back. A dot in a drawing is a transparent pixel. Effects that need an answer or
 * a file name get it from simulated keys after the click, so the order of the presses is part of
 * each scenario.
 */
#include "core/state/operation.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/toolbar.hpp"
#include "drawing/brush.hpp"
#include "support/brushes.hpp"
#include "support/file_selector.hpp"

namespace {

class BrushEffects : public Scenario {
protected:
    static void Choisir(int control)
    {
        Cliquer_bouton(BOUTON_BRUSH_FX);
        Cliquer_controle(control);
    }
};

TEST_F(BrushEffects, EachButtonChangesTheShapeOrTheHandle)
{
    struct Cas {
        int Controle;
        Dessin Avant;
        Dessin Apres;
        Point Poignee;
    };
    // The brush is 2 wide and 3 high with six different colours, so that each flip and turn gives
    // a drawing of its own. Control 4 makes the right column 2, 4, 6 the top row.
    const Dessin brush = {"12", "34", "56"};
    const std::vector<Cas> cases = {
        {1, brush, brush, {0, 1}},
        {2, brush, {"21", "43", "65"}, {0, 1}},
        {3, brush, {"56", "34", "12"}, {0, 1}},
        {4, brush, {"246", "135"}, {1, 1}},
        {5, brush, {"65", "43", "21"}, {1, 1}},
        {11, brush, brush, {0, 0}},
        {12, brush, brush, {1, 0}},
        {13, brush, brush, {1, 1}},
        {14, brush, brush, {0, 2}},
        {15, brush, brush, {1, 2}},
        {16, {"1.", ".2"}, {".#..", "#1#.", ".#2#", "..#."}, {2, 2}},
        {17, {".111.", "12341", "15671", "111.1"}, {"234", "56."}, {1, 1}},
        {17, brush, brush, {0, 1}}};
    // The handle starts at (0, 1) in each case. The outline of control 16 makes a 2 x 2 brush 4 x
    // 4 and centres the handle at 4 / 2 = 2. Control 17 drops the pixels at the edge or beside a
    // transparent one, here the 7 above a dot, and trims what is left; a brush 2 wide has no inner
    // pixel, so it stays whole with its handle.
    for (const Cas& test : cases) {
        SCOPED_TRACE(test.Controle);
        Prendre_la_brosse(test.Avant);
        Placer_la_poignee(0, 1);
        Choisir(test.Controle);
        EXPECT_EQ(Dessin_de_la_brosse(), test.Apres);
        EXPECT_EQ(Poignee(), test.Poignee);
        EXPECT_FALSE(Bouton[BOUTON_BRUSH_FX].Enfonce);
    }
}

TEST_F(BrushEffects, RecolouringKeepsTheSpareLookAndTheTransparentPixels)
{
    // Spare colours 0 and 1 both look like main colour 4. Pixel 1 must become 4, while the
    // transparent pixel must stay as it is although its colour would match too.
    Brouillon_Palette[0] = Brouillon_Palette[1] = Principal_Palette[4];
    Prendre_la_brosse({"1.2"});
    Choisir(9);
    EXPECT_EQ(Dessin_de_la_brosse(), Dessin{"4.2"});
}

TEST_F(BrushEffects, ThePaletteTakesTheBrushsColoursOnlyOnceConfirmed)
{
    const Fiche_palette before = Principal_Palette;
    Fiche_palette expected = before;
    Brouillon_Palette.fill({9, 8, 7});
    // The brush holds colour 3 and the transparent colour 0, and both are copied from the spare
    // palette.
    expected[0] = expected[3] = {9, 8, 7};
    Prendre_la_brosse({"3."});

    Choisir(10);
    Presser('n');
    EXPECT_EQ(Principal_Palette, before);
    Choisir(10);
    Presser('y');
    EXPECT_EQ(Principal_Palette, expected);
    EXPECT_TRUE(Principal_Image_modifiee());
    Presser('u');
    EXPECT_EQ(Principal_Palette, before);
}

TEST_F(BrushEffects, ASavedBrushIsLoadedBackAndThePictureIsLeftAlone)
{
    const Dessin leaf = {"3.", "45", ".6"};
    Cliquer({1, 1});
    Prendre_la_brosse(leaf);
    const auto picture = Etat_de_l_image();
    Choisir(19);
    Remplir_champ(SELECTEUR_NOM, "leaf");
    EXPECT_EQ(work_folder.Contenu(), Noms{"leaf.pkm"});

    // Another brush takes the place of the saved one, so that the leaf seen at the end can come
    // from the file alone. The cancelled load before it must leave the 7.
    Prendre_la_brosse({"7"});
    Presser(SDLK_DELETE);
    Choisir(18);
    Presser(SDLK_ESCAPE);
    EXPECT_EQ(Dessin_de_la_brosse(), Dessin{"7"});
    Choisir(18);
    Remplir_champ(SELECTEUR_NOM, "leaf.pkm");
    Presser('n');
    EXPECT_EQ(Dessin_de_la_brosse(), leaf);
    EXPECT_EQ(Pinceau_Forme, FORME_PINCEAU_BROSSE_COULEUR);
    EXPECT_TRUE(picture == Etat_de_l_image());
    EXPECT_FALSE(Bouton[BOUTON_BRUSH_FX].Enfonce);
}

TEST_F(BrushEffects, RotateAndStretchStartTheirToolsButDistortOnlyApologises)
{
    Prendre_la_brosse({"12"});
    Choisir(8);
    EXPECT_EQ(Titre_de_la_fenetre(), "Not available yet!");
    Presser(SDLK_RETURN);
    EXPECT_EQ(Dessin_de_la_brosse(), Dessin{"12"});
    EXPECT_EQ(Operation_en_cours, OP_FREEHAND_MODE1);
    Choisir(6);
    EXPECT_EQ(Operation_en_cours, OP_TOURNER_BROSSE);
    Choisir(7);
    EXPECT_EQ(Operation_en_cours, OP_ETIRER_BROSSE);
}

} // namespace
