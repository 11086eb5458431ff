// Each mode is set through its window, and then painted with.
#include "core/state/config.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/paintbrush.hpp"
#include "core/ui/palette_strip.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/brush.hpp"
#include "drawing/pages.hpp"
#include "drawing/paintbrush_shapes.hpp"
#include "support/scenario.hpp"

namespace {

constexpr u16 MENU_SMOOTH = TOUCHE_SHIFT | SDLK_F8;
constexpr u16 MENU_TRANSPARENCE = TOUCHE_SHIFT | SDLK_F7;
constexpr u16 MENU_TILING = TOUCHE_ALT | TOUCHE_SHIFT | 'b';
constexpr u16 MENU_GRILLE = TOUCHE_SHIFT | 'g';
constexpr u16 MENU_MASK = TOUCHE_ALT | TOUCHE_SHIFT | SDLK_F6;
constexpr u16 MENU_EXCLUSION = TOUCHE_CTRL | 'p';
constexpr u16 SMEAR = TOUCHE_ALT | SDLK_F8;

class ModeWindows : public Scenario {
protected:
    // Colours 0 to 15 are even steps of grey, so that mixing them is arithmetic on their numbers.
    void SetUp() override
    {
        Demarrer();
        // Entries 16 to 255 get a magenta far from the greys, so a mixed grey finds its nearest
        // match among entries 0 to 15.
        Principal_Palette.fill({63, 0, 63});
        for (u8 colour = 0; colour < 16; ++colour) {
            const u8 level = 4 * colour;
            Principal_Palette[colour] = {level, level, level};
        }
        Tout_reafficher();
    }

    // Opens a window, fills these fields and leaves by OK.
    static void Regler_le_mode(u16 menu, const std::vector<std::pair<int, std::string>>& fields)
    {
        Presser(menu);
        for (const auto& [control, text] : fields)
            Remplir_champ(control, text);
        Presser(SDLK_RETURN);
    }

    // Returns the colour number that one click leaves under it, read from the picture and not from
    // the screen. The position must lie inside the picture, as the index is not checked.
    static int Peindre(Point position)
    {
        Cliquer(position);
        return Principal_Ecran[position.Y * Principal_Largeur_image + position.X];
    }
};

TEST_F(ModeWindows, SmoothWeighsTheNeighboursAsTheFieldsLieAndLeavesOutThoseBeyondTheEdge)
{
    constexpr int cross = 5;
    constexpr int above = 8;
    constexpr int right = 12;
    Nouvelle_image(64, 64, [](int x, int y) { return x == 11 ? 12 : y == 1 ? 8 : 0; });
    Presser(MENU_SMOOTH);
    Cliquer_controle(cross);
    EXPECT_EQ(Texte_dans_fenetre(33, 77, 2), " 2");
    // From here the right neighbour weighs 4, the one above 0, and the centre, left and lower
    // cells 4 together.
    Remplir_champ(above, "0");
    Remplir_champ(right, "4");
    Presser(SDLK_RETURN);

    // The divisor is the sum of the weights that fall inside the picture. At {10, 20} it is 8,
    // giving 48 / 8 = 6. In the last column the right weight of 4 drops out, so the same 8 from
    // below is divided by 4.
    EXPECT_EQ(Peindre({10, 20}), 4 * 12 / 8);
    EXPECT_EQ(Peindre({20, 2}), 0);
    EXPECT_EQ(Peindre({20, 0}), 8 / 8);
    EXPECT_EQ(Peindre({63, 0}), 8 / 4);

    // With all weights at zero there is nothing to divide by, and the pixel must keep its colour.
    Smooth_Matrice = {};
    EXPECT_EQ(Peindre({11, 30}), 12);
}

TEST_F(ModeWindows, TransparencyMixesByEachMethod)
{
    Nouvelle_image(64, 64, [](int, int) { return 4; });
    Choisir_forecolor(12);
    int x = 0;
    // Interpolation at 25 gives 4 + (12 - 4) * 25 / 100 = 6, and 250 counts as 100. For 'd' and
    // 's' the opacities 0 and 100 would interpolate to 4 and 12, so the opposite results prove
    // that the method changed.
    for (const auto& [method, opacity, expected] : std::vector<std::tuple<u16, std::string, int>>{
             {'i', "25", 6}, {'i', "0", 4}, {'i', "250", 12}, {'d', "0", 12}, {'s', "100", 4}}) {
        Presser(MENU_TRANSPARENCE);
        Remplir_champ(1, opacity);
        Presser(method);
        Presser(SDLK_RETURN);
        // Every round paints a new pixel, since a painted one no longer holds the 4 that the mix
        // starts from.
        EXPECT_EQ(Peindre({++x, 0}), expected) << char(method) << ' ' << opacity;
    }
}

TEST_F(ModeWindows, AnEffectIsExactJustAfterTheExcludedColoursOrThePaletteChange)
{
    Choisir_forecolor(12);
    Regler_le_mode(MENU_TRANSPARENCE, {});
    EXPECT_EQ(Peindre({0, 0}), 6);

    Presser(MENU_EXCLUSION);
    Cliquer_couleur(6);
    Presser(SDLK_RETURN);
    // The exact mix is still 6, but that entry is now excluded; 5 and 7 are equally near and 5
    // wins.
    EXPECT_EQ(Peindre({1, 0}), 5);

    // The page is saved before the palette changes, so that the change is an undo step of its own.
    Backup();
    Principal_Palette[200] = Principal_Palette[6];
    Tout_reafficher();
    EXPECT_EQ(Peindre({2, 0}), 200);

    // The first undo takes back the stroke and the second the palette, after which entry 200 no
    // longer matches.
    Presser('u');
    Presser('u');
    EXPECT_EQ(Peindre({3, 0}), 5);
}

TEST_F(ModeWindows, FeedbackLetsAStrokeSeeItself)
{
    Choisir_forecolor(12);
    Regler_le_mode(MENU_TRANSPARENCE, {});
    // The switch is flipped in both rounds, so both settings are seen whichever comes first.
    // Returning over column 1 mixes 12 with the 6 already there, giving 9, or with the original 0,
    // giving 6 again.
    for (const int y : {0, 1}) {
        Presser('e');
        Presser('f');
        Presser(SDLK_RETURN);
        Glisser({{0, y}, {2, y}, {1, y}});
        EXPECT_EQ(Dessin_de({0, y, 3, 1}), Dessin{Config.Feedback_effets ? "696" : "666"});
    }
}

TEST_F(ModeWindows, TilingRepeatsTheBrushFromItsOffsetEvenAfterTheBrushHasShrunk)
{
    Remplacer_la_brosse({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 6, 2);
    // An X offset of 6 is cut to 5, below the brush width. Column 0 then reads brush column (0 -
    // 5) mod 6 = 1 of the second row, which is 8.
    Regler_le_mode(MENU_TILING, {{3, "6"}, {4, "1"}});
    Glisser({{0, 0}, {6, 0}});
    EXPECT_EQ(Dessin_de({0, 0, 7, 1}), Dessin{"89ABC78"});

    Remplacer_la_brosse({1, 2}, 2, 1);
    // No field is touched, so the offsets of the larger brush must be brought into the 2x1 brush.
    Regler_le_mode(MENU_TILING, {});
    Glisser({{0, 0}, {6, 0}});
    EXPECT_EQ(Dessin_de({0, 0, 7, 1}), Dessin{"2121212"});
}

TEST_F(ModeWindows, TheGridKeepsItsOffsetsBelowItsStepsAndSnapsAtOnce)
{
    enum : int { PAS_X = 3, PAS_Y, DECALAGE_X, DECALAGE_Y };
    Regler_le_mode(MENU_GRILLE, {{PAS_X, "0"}, {PAS_Y, "99"}, {DECALAGE_Y, "99"}});
    EXPECT_EQ(std::tuple(Snap_Largeur, Snap_Hauteur, Snap_Decalage_Y), std::tuple(1, 80, 79));

    Presser(MENU_GRILLE);
    // The X step is raised from 1 before its offset is entered, because an offset has to stay
    // below its step.
    Remplir_champ(PAS_X, "10");
    Remplir_champ(DECALAGE_X, "2");
    Remplir_champ(PAS_Y, "4");
    EXPECT_EQ(Texte_dans_fenetre(97, 47, 2), " 3");
    // The mouse does not move again after this, so OK itself must snap the brush. Grid columns are
    // 2 + 10n and rows 3 + 4n, hence {32, 19}; {38, 22} is nearer to {42, 23}.
    Deplacer_souris({35, 20});
    Presser(SDLK_RETURN);
    EXPECT_EQ(Position_pinceau(), (Point{32, 19}));
    Cliquer({38, 22});
    EXPECT_EQ(Dessin_de({42, 23, 1, 1}), Dessin{"#"});
}

TEST_F(ModeWindows, TheMaskProtectsNothingBeyondASmallerSparePage)
{
    Presser(SDLK_TAB);
    Nouvelle_image(3, 1, [](int x, int) { return x == 1 ? 0 : 5; });
    Presser(SDLK_TAB);
    Presser(MENU_MASK);
    Presser('c');
    Cliquer_couleur(5);
    Presser(SDLK_RETURN);

    // Spare pixels 0 and 2 hold the masked colour 5 and protect their columns in row 0. Past the
    // 3x1 spare page nothing is protected.
    Glisser({{0, 0}, {5, 0}, {5, 1}, {0, 1}});
    EXPECT_EQ(Dessin_de({0, 0, 6, 2}), (Dessin{".#.###", "######"}));
}

TEST_F(ModeWindows, SmearDragsWhatTheLastStampCoveredWithTheLeftButtonOnly)
{
    Nouvelle_image(8, 3, [](int x, int) { return x + 1; });
    Pinceau_Forme = FORME_PINCEAU_HORIZ_BAR;
    Modifier_pinceau(3, 1);
    Changer_la_forme_du_pinceau(Pinceau_Forme);
    Presser(SMEAR);

    // The stamp at 0 only picks up colours. The stamp at 1 lays them down and turns the row into
    // 11245678, after picking up 1, 2, 3, which the stamp at 2 lays on columns 1 to 3.
    Glisser({{0, 0}, {1, 0}, {2, 0}});
    Cliquer({4, 1});
    Cliquer({4, 2}, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Dessin_de({0, 0, 8, 3}), (Dessin{"11235678", "12345678", "123...78"}));
}

TEST_F(ModeWindows, CancelChangesNothing)
{
    const auto settings = [] {
        return std::tuple(Smooth_Matrice, Colorize_Opacite, Tiling_Decalage_X, Snap_Largeur,
                          Smooth_Mode, Colorize_Mode, Tiling_Mode, Snap_Mode);
    };
    // The brush is nine wide so that a tiling offset of 7 is valid; a cut value might hide a
    // change that Escape failed to undo.
    Remplacer_la_brosse(Octets(9), 9, 1);
    const auto before = settings();
    for (const auto& [menu, field] : std::vector<std::pair<u16, int>>{
             {MENU_SMOOTH, 7}, {MENU_TRANSPARENCE, 1}, {MENU_TILING, 3}, {MENU_GRILLE, 3}}) {
        Presser(menu);
        Remplir_champ(field, "7");
        Presser(SDLK_ESCAPE);
        EXPECT_EQ(Fenetre, 0);
        EXPECT_EQ(settings(), before);
    }
}

} // namespace
