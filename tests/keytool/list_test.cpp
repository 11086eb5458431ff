/*
 * Operates the key editor's list from the keyboard and judges it by the text and colours on the
 * screen, by its error flags and by the file it leaves. Keys pressed in sequence build on the
 * state left by the earlier ones, so their order matters. Changes stay in memory until Escape
 * opens the save question and the answer is yes.
 */
#include "keytool/display.hpp"
#include "keytool/key_list.hpp"
#include "keytool/vostel_stage.hpp"

#include <algorithm>

using namespace vostel;

namespace {

Point Dans_la_ligne(int x, int row)
{
    // Lines are 9 pixels high and the first is at y = 63, so row 37 lies at 63 + 333 = 396.
    return {x, 63 + 9 * row};
}

bool Touche_visible(int row, std::string_view name)
{
    return Texte_visible(Dans_la_ligne(320, row), name);
}

bool Erreur_visible(int row)
{
    return Texte_visible(Dans_la_ligne(616, row), "X");
}

u32 Couleur_en(Point at)
{
    return Fonte_bitmap_Lire_pixel(SDL_GetVideoSurface(), at.X, at.Y);
}

TEST_F(Vostel, MovesTheCursorBeforeThePage)
{
    // Each step starts where the one before it ended. A page shows 38 rows, and Page-Down first
    // takes the cursor to row 37, then scrolls by 37: 1, 38, 75. The next would be 112, but the
    // last of the 134 records is already on row 37 when the page starts at 96.
    const struct {
        u16 key;
        int first_record;
        int row;
    } steps[] = {
        {SDLK_UP, 0, 0},         {SDLK_PAGEUP, 0, 0},     {SDLK_DOWN, 0, 1},
        {SDLK_PAGEDOWN, 0, 37},  {SDLK_DOWN, 1, 37},      {SDLK_PAGEDOWN, 38, 37},
        {SDLK_PAGEDOWN, 75, 37}, {SDLK_PAGEDOWN, 96, 37}, {SDLK_PAGEDOWN, 96, 37},
        {SDLK_DOWN, 96, 37},     {SDLK_UP, 96, 36},       {TOUCHE_SHIFT | SDLK_UP, 96, 36},
        {SDLK_PAGEUP, 96, 0},    {SDLK_UP, 95, 0},        {SDLK_PAGEUP, 58, 0},
        {SDLK_PAGEUP, 21, 0},    {SDLK_PAGEUP, 0, 0},
    };
    Lancer_sur(CFG_PAR_DEFAUT);
    for (const auto& [key, first_record, row] : steps) {
        SCOPED_TRACE(testing::Message() << "towards " << first_record << " + " << row);
        Presser(key);
        EXPECT_TRUE(Texte_visible(Dans_la_ligne(8, 0), ConfigTouche[first_record].Intitule));
        // The point x = 4 lies left of the titles, which start at 8, so it shows the row's
        // background: one row has the cursor's colour and the others must not.
        for (int other = 0; other < LIGNES_PAR_PAGE; ++other)
            EXPECT_EQ(Couleur_en(Dans_la_ligne(4, other)), other == row ? VERT_FONCE : BLEU_NUIT);
    }
}

TEST_F(Vostel, ShowsEveryLineWhole)
{
    Lancer_sur(CFG_PAR_DEFAUT);
    EXPECT_TRUE(Texte_visible({8, 18},
                              "Use Up/Down arrows & Page-Up/Page-Down to scroll, Enter to modify, "
                              "Delete to remove a hot-key, and Escape to validate or cancel."));
    EXPECT_TRUE(Texte_visible({304, 48}, "Hot-Key"));
    for (const Fiche_touche& record : ConfigTouche) {
        SCOPED_TRACE(record.Intitule);
        // One Down per record keeps the cursor on the record being checked, and Position_curseur
        // gives its row even when the page scrolls.
        EXPECT_TRUE(Texte_visible(Dans_la_ligne(8, Position_curseur), record.Intitule));
        EXPECT_TRUE(Touche_visible(Position_curseur, Nom_touche(record.Code_touche)));
        EXPECT_TRUE(Texte_visible({8, 450}, record.Explication_1));
        EXPECT_TRUE(Texte_visible({8, 459}, record.Explication_2));
        Presser(SDLK_DOWN);
    }
}

TEST_F(Vostel, CapturesAnyKeyButEscapeAndTheOneWhoseCodeMeansNone)
{
    Lancer_sur(CFG_PAR_DEFAUT);
    // A modifier alone and SDLK_WORLD_95 are both ignored, so the prompt is still waiting. With
    // Shift added, the latter has a code of its own and is accepted below.
    Presser_tour_a_tour({SDLK_RETURN, SDLK_LCTRL, SDLK_WORLD_95});
    EXPECT_TRUE(Touche_visible(0, "-- Press a key --"));
    Presser(SDLK_ESCAPE);
    EXPECT_TRUE(Touche_visible(0, "Up"));
    EXPECT_EQ(Couleur_en(Dans_la_ligne(300, 0)), VERT_FONCE);

    for (const u16 key : std::initializer_list<u16>{SDLK_RETURN, SDLK_DELETE, TOUCHE_CTRL | 'k',
                                                    TOUCHE_SHIFT | SDLK_WORLD_95}) {
        Presser_tour_a_tour({SDLK_RETURN, key});
        EXPECT_TRUE(Touche_visible(0, Nom_touche(key)));
    }
}

TEST_F(Vostel, RefusesToSaveDuplicates)
{
    Lancer_sur(CFG_PAR_DEFAUT);
    // The key given to record 1 already belongs to record 3, and both of them are flagged, not
    // just the one that was changed.
    Presser_tour_a_tour({SDLK_DOWN, SDLK_RETURN, SDLK_RIGHT});
    EXPECT_TRUE(Erreur_visible(1) && Erreur_visible(3));
    EXPECT_EQ(std::ranges::count(Erreur, true), 2);

    Presser(SDLK_ESCAPE);
    EXPECT_TRUE(Texte_visible(ALERTE, "There are errors in the"));
    Presser(SDLK_RETURN);
    ASSERT_FALSE(Statut_de_sortie());
    EXPECT_FALSE(Texte_visible(ALERTE, "There are errors in the"));
    EXPECT_EQ(Fiche_courante(), 1);

    Presser_tour_a_tour({SDLK_RETURN, 'k'});
    EXPECT_FALSE(Erreur_visible(1) || Erreur_visible(3));

    // With a duplicate again, the alert's second button quits without saving, so the file stays as
    // it was.
    Presser_tour_a_tour({SDLK_RETURN, 'q', SDLK_ESCAPE, SDLK_RIGHT, SDLK_RETURN});
    EXPECT_EQ(Statut_de_sortie(), 0);
    EXPECT_EQ(Lire_fichier("pimb.cfg"), CFG_PAR_DEFAUT);
}

TEST_F(Vostel, RemovesAKeyAndItsClash)
{
    Lancer_sur(CFG_PAR_DEFAUT);
    Presser(SDLK_DELETE);
    EXPECT_TRUE(Touche_visible(0, "Up")) << "this one cannot be removed";

    Descendre_sur("Faster scroll up");
    // Up clashes with record 0 until Delete removes it. Saving then succeeds although records 4
    // and 5 both have no key, so removed keys do not count as duplicates of each other.
    Presser_tour_a_tour({SDLK_RETURN, SDLK_UP, SDLK_DELETE, SDLK_DOWN, SDLK_DELETE});
    EXPECT_TRUE(Touche_visible(4, "") && Touche_visible(5, ""));
    Presser_tour_a_tour({SDLK_ESCAPE, SDLK_RETURN});
    ASSERT_EQ(Statut_de_sortie(), 0);

    Lancer();
    EXPECT_EQ(Code_touche[4], TOUCHE_SUPPRIMEE);
    EXPECT_EQ(Code_touche[5], TOUCHE_SUPPRIMEE);
}

TEST_F(Vostel, SavesNothingOnCancelOrNo)
{
    // The buttons are 50 pixels apart: 0 is yes, 1 is no and 2 is cancel.
    const auto selected = [](int button) {
        return Couleur_en(MESSAGE + Point{50 * button, 36}) == LAVANDE;
    };
    Lancer_sur(CFG_PAR_DEFAUT);
    // The second Escape does not dismiss the question.
    Presser_tour_a_tour({SDLK_RETURN, 'k', SDLK_ESCAPE, SDLK_ESCAPE});
    EXPECT_TRUE(Texte_visible(MESSAGE, "Save configuration?"));
    EXPECT_TRUE(selected(0));
    // Left from the first button wraps round to cancel, which goes back to the list and keeps the
    // new key.
    Presser(SDLK_LEFT);
    EXPECT_TRUE(selected(2) && !selected(0));
    Presser(SDLK_RETURN);
    ASSERT_FALSE(Statut_de_sortie());
    EXPECT_TRUE(Touche_visible(0, "'k'"));

    // Left goes to 2, Right wraps to 0 and the next Right reaches 1, the button that quits without
    // saving.
    Presser_tour_a_tour({SDLK_ESCAPE, SDLK_LEFT, SDLK_RIGHT, SDLK_RIGHT, SDLK_RETURN});
    EXPECT_EQ(Statut_de_sortie(), 0);
    EXPECT_EQ(Lire_fichier("pimb.cfg"), CFG_PAR_DEFAUT);
}

} // namespace
