/*
 * Drives the help window by keys and mouse, then checks it in two ways: through the globals
 * Section_d_aide_en_cours and Position_d_aide_en_cours, which index the manual in Table_d_aide,
 * and through the pixels on the screen. The pixel checks build up from one glyph cell to a whole
 * row, with Glyphe_d_aide turning characters into glyphs. The glyph lookup and the layout of the
 * manual are tested without a window. Inside a test, a step often starts from the window and
 * position that the step before left, so their order matters.
 */
#include "commands/help/help_font.hpp"
#include "commands/help/help_window.hpp"
#include "commands/help/manual.hpp"
#include "core/screen/drivers.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/toolbar.hpp"
#include "support/scenario.hpp"

namespace {

using HelpWindow = Scenario;
constexpr const char* TITRE = "Help / About...";
constexpr Point HORS_DU_TEXTE = {5, 5};

// Read from the table, not the screen. The line keeps its leading type letter, which is why the
// titles expected below start with 'T', as in "TLOAD".
std::string Premiere_ligne_visible()
{
    return Table_d_aide[Section_d_aide_en_cours].Lignes[Position_d_aide_en_cours];
}

bool Case_montre(int column, int row, int glyph)
{
    for (int x = 0; x < LARGEUR_GLYPHE_AIDE; ++x)
        for (int y = 0; y < COTE_GLYPHE; ++y) {
            const Point screen =
                Dans_fenetre(13 + column * LARGEUR_GLYPHE_AIDE + x, 19 + row * COTE_GLYPHE + y);
            // Glyphs are stored column by column: with x = 1 and y = 0 the index is COTE_GLYPHE,
            // not 1.
            if (Lit_pixel(screen.X, screen.Y) != Fonte_help[glyph][x * COTE_GLYPHE + y])
                return false;
        }
    return true;
}

// Every cell of the row, the blank ones after the text included.
bool Rangee_montre(int row, std::string_view line)
{
    // The first character is the line's type and is not drawn, so the line must not be empty, and
    // column 0 shows line[1]. A bare "N" stands for a blank row.
    const auto type = static_cast<Type_de_ligne_d_aide>(line[0]);
    for (int column = 0; column < GLYPHES_PAR_LIGNE_D_AIDE; ++column) {
        const char character = column + 1 < std::ssize(line) ? line[column + 1] : ' ';
        if (!Case_montre(column, row, Glyphe_d_aide(type, character)))
            return false;
    }
    return true;
}

TEST(HelpFont, FindsEachGlyphWherePimbDatHoldsIt)
{
    // A big title takes two lines, 'T' for the upper half and '-' for the lower, and each letter
    // is two glyphs wide: V is 21 letters after A, so 147 + 2 * 21 = 189. A character with no
    // glyph gives the type's blank: '^' gives 0 like the space, and '!' gives 273 in a 'T' line.
    const std::tuple<char, std::string_view, std::vector<int>> cases[] = {
        {'N', " ]_}\x80\x85\x97^", {0, 61, 62, 92, 93, 97, 105, 0}},
        {'S', "AZ-0? ", {106, 131, 132, 135, 146, 0}},
        {'T', "AVW-:? !", {147, 189, 235, 243, 269, 271, 273, 273}},
        {'-', "AVW-:? !", {191, 233, 275, 283, 309, 311, 313, 313}},
    };
    for (const auto& [type, characters, expected] : cases) {
        std::vector<int> glyphs;
        for (const char character : characters)
            glyphs.push_back(Glyphe_d_aide(static_cast<Type_de_ligne_d_aide>(type), character));
        EXPECT_EQ(glyphs, expected) << type;
    }
}

TEST_F(HelpWindow, TheKeyOpensTheSectionOfTheButtonUnderTheMouse)
{
    const std::pair<int, const char*> cases[] = {
        {BOUTON_PINCEAUX, "TPAINTBRUSHES"}, {BOUTON_RECTANGLE_PLEIN, "TFILLED RECT"},
        {BOUTON_EFFETS, "TDRAW MODES"},     {BOUTON_LOAD, "TLOAD"},
        {BOUTON_AIDE, "THELP STATS"},       {BOUTON_PAL_RIGHT, "TSCROLL PAL"},
        {BOUTON_CACHER_MENU, "THIDE MENU"},
    };
    for (const auto& [button, title] : cases) {
        Deplacer_souris(Centre_du_bouton(button));
        Presser(SDLK_F1);
        EXPECT_EQ(Titre_de_la_fenetre(), TITRE);
        EXPECT_EQ(Premiere_ligne_visible(), title);
        Presser(SDLK_RETURN);
        EXPECT_EQ(Fenetre, 0);
        EXPECT_FALSE(Bouton[BOUTON_AIDE].Enfonce);
    }
}

TEST_F(HelpWindow, EachDialogOpensItsOwnTitleAndOutlivesTheKeyThatClosesIt)
{
    constexpr u16 SHIFT = TOUCHE_SHIFT;
    // In the sieve and zoom windows F1 is a button's, so the help needs another key there.
    constexpr u16 OTHER_KEY = TOUCHE_ALT | 'h';
    struct Case {
        u16 key;
        int section;
        // A std::string, because 'T' + title below would be pointer arithmetic on a const char*.
        std::string title;
        u16 help_key = SDLK_F1;
    };
    const Case dialogs[] = {
        {SDLK_F4, AIDE_PAINTBRUSHES, "PAINTBRUSHES"},
        {SHIFT | 'a', AIDE_SPRAY, "SPRAY"},
        {TOUCHE_ALT | 'g', AIDE_GRAD_MENU, "GRAD MENU"},
        {TOUCHE_CTRL | TOUCHE_ALT | 'b', AIDE_BRUSH_FX, "BRUSH FX"},
        {'e', AIDE_DRAW_MODES, "DRAW MODES"},
        {SHIFT | SDLK_F5, AIDE_DRAW_MODES, "SHADE"},
        {SHIFT | TOUCHE_CTRL | SDLK_F5, AIDE_DRAW_MODES, "QUICK SHADE"},
        {SHIFT | SDLK_F6, AIDE_DRAW_MODES, "STENCIL"},
        {SHIFT | TOUCHE_ALT | SDLK_F6, AIDE_DRAW_MODES, "MASK"},
        {SHIFT | 'g', AIDE_DRAW_MODES, "GRID"},
        {SHIFT | TOUCHE_CTRL | 'g', AIDE_DRAW_MODES, "SIEVE", OTHER_KEY},
        {SHIFT | SDLK_F7, AIDE_DRAW_MODES, "TRANSPARENCY"},
        {SHIFT | SDLK_F8, AIDE_DRAW_MODES, "SMOOTH"},
        {SHIFT | TOUCHE_ALT | 'b', AIDE_DRAW_MODES, "TILING"},
        {TOUCHE_CTRL | 'p', AIDE_DRAW_MODES, "DRAW MODES"},
        {SHIFT | 'm', AIDE_MAGNIFIER, "MAGNIFIER", OTHER_KEY},
        {SHIFT | SDLK_TAB, AIDE_SPARE, "SPARE"},
        {SDLK_F2, AIDE_SAVE, "SAVE"},
        {SDLK_F3, AIDE_LOAD, "LOAD"},
        {SHIFT | SDLK_F10, AIDE_SETTINGS, "SETTINGS"},
        {'q', AIDE_QUIT, "QUIT"},
        {'p', AIDE_PAL_MENU, "PAL MENU"},
        {SHIFT | 'p', AIDE_PAL_MENU, "PAL MENU"},
        {SDLK_RETURN, AIDE_RESOLUTION, "RESOLUTION AND"},
    };
    // A stroke, so that quitting asks.
    Cliquer(HORS_DU_TEXTE);
    for (const auto& [key, section, title, help_key] : dialogs) {
        SCOPED_TRACE(Nom_touche(key));
        // Set for every case, so a dialog that needed the other key does not leave it to the next
        // one.
        Bouton[BOUTON_AIDE].Raccourci_gauche = help_key;
        Presser(key);
        // Both keys could close the dialog too. The count must drop from 2 to 1, not to 0, so the
        // key acts on the help alone.
        for (const u16 closing_key : {SDLK_ESCAPE, SDLK_RETURN}) {
            Presser(help_key);
            ASSERT_EQ(Fenetre, 2);
            EXPECT_EQ(Section_d_aide_en_cours, section);
            EXPECT_EQ(Premiere_ligne_visible(), 'T' + title);
            Presser(closing_key);
            ASSERT_EQ(Fenetre, 1);
        }
        Presser(SDLK_ESCAPE);
        ASSERT_EQ(Fenetre, 0);
    }
}

TEST_F(HelpWindow, TheModesPanelOpensTheModeUnderTheMouseWithoutSwitchingOne)
{
    Presser('e');
    // Over the sieve's button in the panel. The test above opens the same panel with the mouse
    // elsewhere and gets "DRAW MODES".
    Deplacer_souris(Dans_fenetre(160, 64));
    Presser(SDLK_F1);
    EXPECT_EQ(Premiere_ligne_visible(), "TSIEVE");
    Presser(SDLK_ESCAPE);
    EXPECT_FALSE(Shade_Mode);
}

TEST(Manual, EveryDrawingModeHasATitleThatCanStandAtTheTopOfTheWindow)
{
    const Fiche_section_aide& section = Table_d_aide[AIDE_DRAW_MODES];
    for (const char* title : {"SHADE", "QUICK SHADE", "STENCIL", "MASK", "GRID", "SIEVE",
                              "TRANSPARENCY", "SMOOTH", "SMEAR", "TILING"}) {
        const int line = Ligne_du_titre(section, title);
        EXPECT_GT(line, 0) << title;
        EXPECT_LE(line + 16, section.Nombre_de_lignes) << title;
    }
}

TEST_F(HelpWindow, ScrollsWithinTheSectionAndReopensWhereItWasLeft)
{
    const Fiche_section_aide& section = Table_d_aide[AIDE_DRAW_MODES];
    const int last = section.Nombre_de_lignes - 16;
    Deplacer_souris(Centre_du_bouton(BOUTON_EFFETS));
    Presser(SDLK_F1);
    // Each position follows from the one before. A page moves 15 lines, which keeps one of the 16
    // in view, and both ends clamp. The section needs at least 32 lines for these numbers to hold.
    const std::pair<u16, int> steps[] = {
        {SDLK_UP, 0},      {SDLK_DOWN, 1},      {SDLK_PAGEUP, 0},      {SDLK_END, last},
        {SDLK_DOWN, last}, {SDLK_UP, last - 1}, {SDLK_PAGEDOWN, last}, {SDLK_PAGEUP, last - 15},
        {SDLK_HOME, 0},    {SDLK_PAGEDOWN, 15},
    };
    for (const auto& [key, position] : steps) {
        Presser(key);
        EXPECT_EQ(Position_d_aide_en_cours, position) << Nom_touche(key);
    }
    // One line down from the 15 where the last step stopped.
    Cliquer_bref(Dans_fenetre(295, 142));
    EXPECT_EQ(Position_d_aide_en_cours, 16);
    Presser(SDLK_ESCAPE);

    Cliquer_bouton(BOUTON_AIDE);
    EXPECT_EQ(Section_d_aide_en_cours, AIDE_DRAW_MODES);
    EXPECT_EQ(Position_d_aide_en_cours, 16);
    Presser('l');
    EXPECT_EQ(Premiere_ligne_visible(), "TLICENSE");
}

TEST_F(HelpWindow, AShortSectionReplacesAllOfALongOneAndDoesNotScroll)
{
    Deplacer_souris(Centre_du_bouton(BOUTON_EFFETS));
    Presser(SDLK_F1);
    // Case_montre reads the screen itself, so the mouse is kept off the cells to compare.
    Deplacer_souris(HORS_DU_TEXTE);
    Presser('a');
    Presser(SDLK_END);
    const Fiche_section_aide& about = Table_d_aide[AIDE_ABOUT];
    ASSERT_LT(about.Nombre_de_lignes, 16);

    // The second letter of "PIMBRA", in its four quarters.
    EXPECT_TRUE(Case_montre(2, 0, 163) && Case_montre(3, 0, 164));
    EXPECT_TRUE(Case_montre(2, 1, 207) && Case_montre(3, 1, 208));
    // Rows past the end of the section must be blank, or text of the long section would still be
    // showing. Row n must also hold line n, which fails if End scrolled.
    for (int row = 2; row < 16; ++row)
        EXPECT_TRUE(Rangee_montre(row, row < about.Nombre_de_lignes ? about.Lignes[row] : "N"))
            << row;
}

} // namespace
