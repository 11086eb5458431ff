/*
 * Checks the shade window and the quick shade window through the lists they edit and the lines
 * then painted. The helpers turn cell numbers into screen points, build the list 1 to 4, and paint
 * over a known row of colours, so that a result such as ".23415" reads as what each colour from 0
 * to 5 became. The left and right buttons step in opposite directions.
 */
#include "commands/modes/shade_window.hpp"
#include "core/state/palette.hpp"
#include "core/ui/toolbar.hpp"
#include "support/scenario.hpp"

namespace {

using Controle = Fenetre_de_shade;
using Suite = std::vector<int>;
constexpr int V = CASE_VIDE;
constexpr u16 MENU_SHADE = TOUCHE_SHIFT | SDLK_F5;
constexpr u16 MENU_QUICK_SHADE = TOUCHE_CTRL | TOUCHE_SHIFT | SDLK_F5;

// Cells are 4 pixels wide and rows 7 pixels high: cell 3 is at 9 + 3 * 4 = 21, 128 in the window.
Point Sur_la_case(int cell)
{
    return Dans_fenetre(9 + cell % CASES_PAR_LIGNE * 4, 128 + cell / CASES_PAR_LIGNE * 7);
}

Suite Premieres_cases()
{
    return {Liste_actuelle().Cases.begin(), Liste_actuelle().Cases.begin() + 6};
}

// Replaces the list by the colours 1 to 4.
void Ouvrir_une_courte_liste()
{
    Presser(MENU_SHADE);
    Presser(SDLK_BACKSPACE);
    // Dragged from 4 back to 1, which must still select the colours in rising order.
    Glisser({Case_de_couleur(4), Case_de_couleur(1)});
    Presser(SDLK_INSERT);
}

// Draws a line, which is painted after the button's release, over the colours 0 to 5.
std::string Ligne_peinte(int button)
{
    // A new picture for each call: painting over the line before would shade its colours twice.
    Nouvelle_image(640, 392, [](int x, int) { return x % 6; });
    Cliquer_bouton(BOUTON_LIGNES);
    Glisser({{0, 0}, {5, 0}}, button);
    return Dessin_de({0, 0, 6, 1}).front();
}

using ShadeEditor = Scenario;

TEST_F(ShadeEditor, AListMadeInTheWindowPaintsForwardsAndBackwards)
{
    Ouvrir_une_courte_liste();
    EXPECT_EQ(Titre_de_la_fenetre(), "Shade");
    Remplir_champ(Controle::PAS, "300");
    EXPECT_EQ(Texte_dans_fenetre(276, 176, 3), "255");
    // 0 is raised to 1, as the lines below show: a step of one in the loop 1, 2, 3, 4.
    Remplir_champ(Controle::PAS, "0");
    Presser(SDLK_TAB);
    EXPECT_EQ(Texte_dans_fenetre(250, 110, 6), " Loop ");
    Presser(SDLK_RETURN);

    // Left turns 1, 2, 3, 4 into 2, 3, 4, 1 and right into 4, 1, 2, 3. Colours 0 and 5 are not in
    // the list and stay.
    EXPECT_EQ(Ligne_peinte(SDL_BUTTON_LEFT), ".23415");
    EXPECT_EQ(Ligne_peinte(SDL_BUTTON_RIGHT), ".41235");
}

TEST_F(ShadeEditor, EachKeyEditsTheSelectedCellsAndUndoTakesItBack)
{
    const Suite start = {1, 2, 3, 4, V, V};
    const std::pair<u16, Suite> cases[] = {
        {SDLK_DELETE, {1, 4, V, V, V, V}},
        {SDLK_INSERT, {V, 1, 2, 3, 4, V}},
        {'b', {1, V, V, 4, V, V}},
        {TOUCHE_SHIFT | 'b', {1, V, 2, 3, V, 4}},
        {'i', {1, 3, 2, 4, V, V}},
        {TOUCHE_SHIFT | SDLK_F1, {1, 2 | CASE_DESACTIVEE, 3 | CASE_DESACTIVEE, 4, V, V}},
        {'p', {16, 17, 18, 19, 20, 21}},
    };
    Ouvrir_une_courte_liste();
    for (const auto& [key, result] : cases) {
        SCOPED_TRACE(key);
        // Selects cells 1 and 2, dragged backwards. It is done again for each key because an edit
        // can move the selection.
        Glisser({Sur_la_case(2), Sur_la_case(1)});
        Presser(key);
        EXPECT_EQ(Premieres_cases(), result);
        Presser('u');
        EXPECT_EQ(Premieres_cases(), start);
    }
    Presser(TOUCHE_SHIFT | SDLK_F1);
    Presser(SDLK_F2);
    EXPECT_EQ(Premieres_cases(), start);
}

TEST_F(ShadeEditor, SwapWaitsForACellAndIgnoresTheTagsAndTheOutside)
{
    Ouvrir_une_courte_liste();
    Glisser({Sur_la_case(0), Sur_la_case(3)});
    Presser('s');
    // Escape ends the waiting swap but not the window, so s can be pressed again.
    Presser(SDLK_ESCAPE);
    Presser('s');
    // Neither this click, right of the cells, nor the next, off the cells, may end the wait.
    Cliquer({639, Sur_la_case(0).Y});
    Cliquer(Dans_fenetre(40, 132));
    Cliquer(Sur_la_case(2));
    // The block of four moves two cells on, and the two empty cells it covers go to the front.
    // Inverting below shows that the selection moved with it.
    EXPECT_EQ(Premieres_cases(), (Suite{V, V, 1, 2, 3, 4}));
    Presser('i');
    EXPECT_EQ(Premieres_cases(), (Suite{V, V, 4, 3, 2, 1}));
}

TEST_F(ShadeEditor, TheKeysMoveASingleSelectionUpToTheEnds)
{
    Presser(MENU_SHADE);
    for (const u16 key : {SDLK_LEFT, SDLK_RIGHT, SDLK_DOWN})
        Presser(key);
    EXPECT_EQ(Texte_dans_fenetre(213, 115, 3), " 78");
    Presser('[');
    EXPECT_EQ(Texte_dans_fenetre(213, 106, 3), "255");
    Cliquer(Sur_la_case(450));
    Presser(SDLK_DOWN);
    // '[' made 255 the selected colour. Down from cell 450 stops at the last cell, so the
    // insertion lands there.
    Presser(SDLK_INSERT);
    EXPECT_EQ(Liste_actuelle().Cases.back(), 255);
}

TEST_F(ShadeEditor, ListsAreCopiedThroughTheScrollerAndCancelPutsThemAllBack)
{
    const auto lists = Shade_Liste;
    const Table_de_couleurs table = Shade_Table_gauche;
    Ouvrir_une_courte_liste();
    Presser('c');
    Cliquer_bref(Dans_fenetre(197, 95));
    EXPECT_EQ(Texte_dans_fenetre(210, 55, 1), "2");
    // Undo after the change of list must not touch list 1, which has had no edit yet.
    Presser('u');
    EXPECT_EQ(Shade_Liste[1], lists[1]);
    Presser('p');
    EXPECT_EQ(Shade_Liste[1], Shade_Liste[0]);
    Presser(SDLK_TAB);

    Presser(SDLK_ESCAPE);
    EXPECT_EQ(Shade_Liste, lists);
    EXPECT_EQ(Shade_Actuel, 0);
    EXPECT_EQ(Shade_Table_gauche, table);
    EXPECT_FALSE(Shade_Mode);
}

using QuickShade = Scenario;
constexpr int CHAMP_DU_PAS = 4;

TEST_F(QuickShade, EachButtonStepsTowardsItsOwnColour)
{
    const struct {
        u8 Fore, Back;
        const char *Step, *Mode, *Left, *Right;
    } cases[] = {
        {1, 4, "1", " Loop ", ".41235", ".23415"},
        {4, 1, "2", "No sat", ".34345", ".12125"},
        {1, 4, "6", "Normal", ".11125", ".34445"},
        {2, 2, "1", " Loop ", ".12345", ".12345"},
    };
    // The order matters: the end mode is kept between passes, and each Tab moves it on, from
    // Normal to Loop, No sat, Normal and Loop again.
    for (const auto& [fore, back, step, mode, left, right] : cases) {
        SCOPED_TRACE(step);
        Presser(MENU_QUICK_SHADE);
        Remplir_champ(CHAMP_DU_PAS, step);
        Presser(SDLK_TAB);
        EXPECT_EQ(Texte_dans_fenetre(83, 21, 6), mode);
        Presser(SDLK_RETURN);
        Fore_color = fore;
        Back_color = back;
        // Left steps towards Fore_color and right towards Back_color. In the second case, left
        // takes 1 to 3 and 2 to 4, while 3 and 4 stay because two more would pass the end. In the
        // third, a step of 6 over four colours acts as 2, so 4 becomes 2.
        EXPECT_EQ(Ligne_peinte(SDL_BUTTON_LEFT), left);
        EXPECT_EQ(Ligne_peinte(SDL_BUTTON_RIGHT), right);
    }
}

TEST_F(QuickShade, CancelChangesNothing)
{
    Presser(MENU_QUICK_SHADE);
    Remplir_champ(CHAMP_DU_PAS, "9");
    Presser(SDLK_TAB);
    Presser(SDLK_ESCAPE);
    EXPECT_EQ(Quick_shade_Step, 1);
    EXPECT_EQ(Quick_shade_Loop, MODE_SHADE_NORMAL);
    EXPECT_FALSE(Quick_shade_Mode);
}

} // namespace
