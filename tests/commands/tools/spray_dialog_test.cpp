/*
 * Fills in the spray dialog by key and click, then compares its text with the spray's state.
 * Changes reach the globals while the dialog is open, which is why the flow table can be set and
 * read there directly and why cancelling has to put values back.
 */
#include "core/state/operation.hpp"
#include "core/state/spray.hpp"
#include "support/scenario.hpp"

namespace {

using SprayDialog = Scenario;
constexpr u16 MENU_SPRAY = TOUCHE_SHIFT | 'a';
// Numbers of the dialog's input fields, consecutive from 11, as Remplir_champ takes them.
enum : int { TAILLE = 11, DELAI, DEBIT_MONO, DEBIT_INITIAL };

std::string Debit_affiche()
{
    return Texte_dans_fenetre(196, 130, 2);
}

TEST_F(SprayDialog, TheFieldsKeepToTheirLimitsAndOkSelectsTheSpray)
{
    Presser(MENU_SPRAY);
    EXPECT_EQ(Titre_de_la_fenetre(), "Spray");
    Remplir_champ(TAILLE, "0");
    EXPECT_EQ(Spray_Size, 1);
    // Values beyond a limit are brought to it, not refused: 300 becomes 256, 15 becomes 10, the
    // flow of 0 becomes 1 and 50 becomes 49.
    Remplir_champ(TAILLE, "300");
    Remplir_champ(DELAI, "15");
    Remplir_champ(DEBIT_MONO, "0");
    Remplir_champ(DEBIT_INITIAL, "50");
    EXPECT_EQ(Texte_dans_fenetre(113, 40, 2), "49");
    Presser(SDLK_TAB);
    EXPECT_EQ(Texte_dans_fenetre(50, 151, 5), "Multi");
    Presser(SDLK_RETURN);

    EXPECT_EQ(std::tie(Spray_Size, Spray_Delay, Spray_Mono_flow, Spray_Mode),
              std::tuple(256, 10, 1, int{SPRAY_MULTICOLORE}));
    EXPECT_EQ(Operation_en_cours, OP_SPRAY);
}

TEST_F(SprayDialog, AChosenColourGetsTheInitialFlowUnlessItHasOne)
{
    Nouvelle_image(640, 392, [](int, int) { return 9; });
    Spray_Multi_flow[2] = Spray_Multi_flow[3] = 7;
    Presser(MENU_SPRAY);
    // The initial flow is still 0 here, so colour 1 gets none. After it is set to 20, colour 2
    // keeps its 7, colour 4 receives 20, and the right click takes colour 3 down to 0.
    Cliquer_couleur(1);
    Remplir_champ(DEBIT_INITIAL, "20");
    Cliquer_couleur(2);
    EXPECT_EQ(Debit_affiche(), " 7");
    Cliquer_couleur(3, SDL_BUTTON_RIGHT);
    Cliquer_couleur(4);
    // The next click picks colour 9 from the picture. It starts at 20, and the scroller makes it
    // 21.
    Presser(',');
    Cliquer({320, 240});
    Cliquer_bref(Dans_fenetre(183, 66));
    EXPECT_EQ(Debit_affiche(), "21") << "after the scroller's upper arrow";
    EXPECT_EQ(Spray_Multi_flow, (Table_de_couleurs{0, 0, 7, 0, 20, 0, 0, 0, 0, 21}));
}

TEST_F(SprayDialog, ArithmeticOnTheFlowsNeitherAddsNorDropsAColour)
{
    Presser(MENU_SPRAY);
    // Zero means the colour is not in use and must stay zero, while a flow in use stays within 1
    // to 49: 1 halves to 1, not 0, and 30 doubles to 49.
    const std::vector<std::pair<u16, Table_de_couleurs>> cases = {
        {SDLK_KP_PLUS, {0, 2, 4, 31, 49}},
        {SDLK_KP_MINUS, {0, 1, 2, 29, 48}},
        {SDLK_KP_MULTIPLY, {0, 2, 6, 49, 49}},
        {SDLK_KP_ENTER, {0, 1, 1, 15, 24}},
        {'c', {}}};
    for (const auto& [key, expected] : cases) {
        Spray_Multi_flow = {0, 1, 3, 30, 49};
        Presser(key);
        EXPECT_EQ(Spray_Multi_flow, expected) << key;
    }
}

TEST_F(SprayDialog, CancelPutsBackAllButTheInitialFlow)
{
    Spray_Multi_flow[15] = 12;
    Presser(MENU_SPRAY);
    EXPECT_EQ(Debit_affiche(), "12");
    for (const int field : {TAILLE, DELAI, DEBIT_MONO, DEBIT_INITIAL})
        Remplir_champ(field, "5");
    Presser('c');
    EXPECT_EQ(Debit_affiche(), " 0");
    Presser(SDLK_TAB);
    Presser(SDLK_ESCAPE);

    EXPECT_EQ(std::tie(Spray_Size, Spray_Delay, Spray_Mono_flow, Spray_Mode, Spray_Multi_flow[15]),
              std::tuple(31, 1, 10, int{SPRAY_MONOCHROME}, 12));
    // Cancelling restores the settings but still leaves the spray as the current tool.
    EXPECT_EQ(Operation_en_cours, OP_SPRAY);
    Presser(MENU_SPRAY);
    EXPECT_EQ(Texte_dans_fenetre(113, 40, 2), " 5");
}

} // namespace
