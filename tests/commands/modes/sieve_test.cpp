/*
 * Checks the sieve pattern, first through the editing functions on their own and then through its
 * window. Patterns are written as rows of '#' and '.', loaded into the shared Trame tables and
 * read back through the function that filters painting, so a test sees what a stroke would see.
 * The window tests also paint, to show that the pattern or the transferred brush takes effect.
 */
#include "commands/modes/sieve_edits.hpp"
#include "core/state/brush.hpp"
#include "core/state/paintbrush.hpp"
#include "drawing/brush.hpp"
#include "drawing/sieve.hpp"
#include "support/scenario.hpp"

namespace {

constexpr u16 MENU_TRAME = TOUCHE_CTRL | TOUCHE_SHIFT | 'g';

void Poser_trame(const Dessin& rows)
{
    // Cells outside the new size are cleared too, so nothing is left over from an earlier case.
    // The size has to be set before the walk over the cells; rows must not be empty and must all
    // be as long as the first.
    Trame.fill(0);
    Trame_Largeur = static_cast<int>(rows[0].size());
    Trame_Hauteur = static_cast<int>(rows.size());
    Parcourir_trame([&](int x, int y) { Case_de_trame(x, y) = rows[y][x] == '#' ? 1 : 0; });
}

Dessin Dessin_de_la_trame()
{
    // Rows start empty and grow by appending, which relies on the cells of a row being visited
    // from left to right.
    Dessin rows(Trame_Hauteur);
    Parcourir_trame([&](int x, int y) { rows[y] += Effet_Trame(x, y) ? '#' : '.'; });
    return rows;
}

struct Cas {
    Dessin Avant;
    Point Direction;
    Dessin Apres;
};

TEST(SieveEdits, ResizingFillsTheNewCellsAndStopsAtTheLimits)
{
    const Dessin widest = {std::string(COTE_TRAME, '.')};
    const Dessin highest(COTE_TRAME, ".");
    for (const Cas& test : std::vector<Cas>{{{"#.", ".."}, {0, 1}, {"#.", "..", "##"}},
                                            {{"#.", ".."}, {1, 0}, {"#.#", "..#"}},
                                            {{"#.", ".."}, {0, -1}, {"#."}},
                                            {{"#.", ".."}, {-1, 0}, {"#", "."}},
                                            {{"."}, {-1, -1}, {"."}},
                                            {widest, {1, 0}, widest},
                                            {highest, {0, 1}, highest}}) {
        Poser_trame(test.Avant);
        // New cells take the value 1 passed here. A side never shrinks below one cell or grows
        // past COTE_TRAME.
        Redimensionner_trame(test.Direction, 1);
        EXPECT_EQ(Dessin_de_la_trame(), test.Apres);
    }
}

TEST(SieveEdits, ScrollingWrapsAroundTheUsedCells)
{
    const Dessin corner = {"##.", "#..", "..."};
    for (const Cas& test : std::vector<Cas>{{corner, {0, -1}, {"#..", "...", "##."}},
                                            {corner, {0, 1}, {"...", "##.", "#.."}},
                                            {corner, {-1, 0}, {"#.#", "..#", "..."}},
                                            {corner, {1, 0}, {".##", ".#.", "..."}},
                                            {{"#", "."}, {1, 0}, {"#", "."}}}) {
        Poser_trame(test.Avant);
        Faire_defiler_trame(test.Direction);
        EXPECT_EQ(Dessin_de_la_trame(), test.Apres);
    }
}

TEST(SieveEdits, AWideBrushGivesTheSilhouetteOfItsLeftPart)
{
    Back_color = 7;
    Octets pixels(80, 7);
    // A cell is set where the brush differs from Back_color, so colour 0 counts as set here. Index
    // 20 lies in row 0 past the sixteen columns taken, and is lost; 40 + 15 is the last column
    // kept of row 1.
    pixels[1] = pixels[20] = pixels[40 + 15] = 0;
    Remplacer_la_brosse(pixels, 40, 2);
    Prendre_trame_dans_la_brosse();
    EXPECT_EQ(Dessin_de_la_trame(), (Dessin{".#..............", "...............#"}));
}

using SieveWindow = Scenario;

Point Case_de_l_editeur(int x, int y)
{
    // Editor cells are 5 window pixels apart: cell (2, 1) is at (155, 76).
    return Dans_fenetre(145 + 5 * x, 71 + 5 * y);
}

TEST_F(SieveWindow, APatternMadeWithMouseAndKeysFiltersTheStroke)
{
    Presser(MENU_TRAME);
    Presser('g');
    Presser('c');
    Presser(TOUCHE_SHIFT | SDLK_RIGHT);
    Presser(TOUCHE_SHIFT | SDLK_RIGHT);
    // After this key new cells arrive set, so the added row is full while the two columns added
    // before are empty.
    Presser(SDLK_INSERT);
    Presser(TOUCHE_SHIFT | SDLK_DOWN);
    EXPECT_EQ(Texte_dans_fenetre(71, 120, 2) + Texte_dans_fenetre(71, 136, 2), " 3 2");
    Glisser({Case_de_l_editeur(2, 1), Case_de_l_editeur(1, 1)}, SDL_BUTTON_RIGHT);
    Deplacer_souris(Case_de_l_editeur(1, 0));
    Enfoncer();
    const int flushes = Nombre_de_flushs();
    Patienter(20);
    EXPECT_EQ(Nombre_de_flushs(), flushes) << "a button held still redraws";
    // Cell 5 lies outside the pattern of three columns and must stay clear although the button is
    // still down.
    Deplacer_souris(Case_de_l_editeur(5, 0));
    Relacher();
    EXPECT_EQ(Case_de_trame(5, 0), 0);
    // The pattern is now ".#." over "#..". Scrolling right gives "..#" over ".#.", and inverting
    // gives "##." over "#.#", which the stroke repeats from column 0 of the picture.
    Presser(SDLK_RIGHT);
    Presser('i');
    Presser(SDLK_RETURN);

    Glisser({{1, 0}, {6, 0}, {6, 1}, {1, 1}});
    EXPECT_EQ(Dessin_de({0, 0, 7, 2}), (Dessin{".#.##.#", "..##.##"}));
}

TEST_F(SieveWindow, CancelRestoresThePatternButKeepsTheTransferredBrush)
{
    const Dessin before = {"#..", "##."};
    Poser_trame(before);
    Redimensionner(320, 200);
    Presser(MENU_TRAME);
    Presser('t');
    Presser(SDLK_F12);
    EXPECT_EQ(Trame_Largeur, COTE_TRAME);
    Presser(SDLK_ESCAPE);

    EXPECT_EQ(Dessin_de_la_trame(), before);
    EXPECT_FALSE(Trame_Mode);
    // The brush made from the pattern survives Escape. Its 3x2 cells are centred on the click, so
    // they start at {10, 10}.
    Cliquer({11, 11});
    EXPECT_EQ(Dessin_de({10, 10, 3, 2}), before);
}

} // namespace
