#include "core/ui/toolbar.hpp"
#include "drawing/brush.hpp"
#include "support/brushes.hpp"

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
    expected[0] = expected[3] = {9, 8, 7};
    Prendre_la_brosse({"3."});

    Choisir(10);
    Presser('n');
    EXPECT_EQ(Principal_Palette, before);
    Choisir(10);
    Presser('y');
    EXPECT_EQ(Principal_Palette, expected);
    EXPECT_TRUE(Principal_Image_modifiee);
    Presser('u');
    EXPECT_EQ(Principal_Palette, before);
}

} // namespace
