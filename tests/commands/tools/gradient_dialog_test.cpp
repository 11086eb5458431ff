/*
 * Edits gradient slots in their dialog and checks the preview, the stored records and a painted
 * result. Edits go straight into Degrade_Tableau while the dialog is open, so Return keeps them
 * and Escape has to restore the earlier table.
 */
#include "core/screen/drivers.hpp"
#include "drawing/gradient_techniques.hpp"
#include "support/scenario.hpp"

namespace {

using GradientDialog = Scenario;

u8 Apercu_en(int x)
{
    const Point place = Dans_fenetre(x, 118);
    return Lit_pixel(place.X, place.Y);
}

void Degrade_suivant()
{
    Cliquer_bref(Dans_fenetre(222, 92));
}

TEST_F(GradientDialog, ADraggedRangeIsPreviewedAndThenPainted)
{
    Cliquer_bouton(BOUTON_DEGRADES);
    Degrade_suivant();
    EXPECT_EQ(Texte_dans_fenetre(215, 100, 2), " 2");
    // The range runs from the first cell to the last one reached: 5 and 2 give 2 to 5, and the 40
    // passed on the way leaves no trace.
    Glisser({Case_de_couleur(5), Case_de_couleur(40), Case_de_couleur(2)});
    EXPECT_EQ(std::pair(Apercu_en(8), Apercu_en(115)), (std::pair<u8, u8>(2, 5)));
    Presser(SDLK_TAB);
    EXPECT_EQ(std::pair(Apercu_en(8), Apercu_en(115)), (std::pair<u8, u8>(5, 2)));
    // Ends on technique 0, which the painting below then uses with the reversed range, from 5 down
    // to 2.
    for (const int technique : {1, 2, 0}) {
        Presser(TOUCHE_SHIFT | SDLK_TAB);
        EXPECT_EQ(Degrade_Tableau[1].Technique, technique);
    }
    Presser(SDLK_RETURN);

    Cliquer_bouton(BOUTON_RECTANGLE_DEGRADE);
    Glisser({{0, 0}, {4, 0}});
    Glisser({{0, 0}, {4, 0}});
    EXPECT_EQ(Dessin_de({0, 0, 5, 1}), Dessin{"54322"});
}

TEST_F(GradientDialog, CancelRestoresEverySlotAndTheWorkingState)
{
    Nouvelle_image(64, 64, [](int, int) { return 9; });
    const auto before = Degrade_Tableau;
    Cliquer_bouton(BOUTON_DEGRADES);
    // A click on the picture, filled with 9, picks that colour for the first slot.
    Cliquer({5, 5});
    Degrade_suivant();
    Cliquer_bref(Dans_fenetre(35, 93));
    Cliquer_couleur(77);
    EXPECT_EQ(Degrade_Tableau[0], (Fiche_degrade{9, 9}));
    EXPECT_EQ(Degrade_Tableau[1], (Fiche_degrade{77, 77, 0, MELANGE_MAX}));
    Presser(SDLK_ESCAPE);

    EXPECT_EQ(Degrade_Tableau, before);
    EXPECT_EQ(Degrade_Courant, 0);
    EXPECT_EQ(Degrade_Borne_Superieure, 0);
}

} // namespace
