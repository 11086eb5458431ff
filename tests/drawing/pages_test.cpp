/*
 * Exercises the undo pages: going back and forth, what a page restores, deleting one, and refusing
 * one that is too large. The number of undo pages is set before the program starts, so the ring
 * holds the current page and two older ones.
 */
#include "core/state/magnifier.hpp"
#include "drawing/page_files.hpp"
#include "drawing/pages.hpp"
#include "support/scenario.hpp"

namespace {

// Starts the program itself, because the setting has to be in place first.
class Pages : public Scenario_manuel {
protected:
    void SetUp() override
    {
        Regler("Undo_pages", "2");
        Demarrer();
    }
};

TEST_F(Pages, UndoTurnsARingThatForgetsItsOldestPage)
{
    Presser('u');
    EXPECT_FALSE(Principal_Image_modifiee()) << "there was nothing to undo";
    for (const int x : {1, 2, 3})
        Cliquer({x, 1});
    // After three clicks the ring holds the pages with 3, 2 and 1 dots; the blank one is gone.
    // Undo shows 2, then 1, then comes round to 3 and starts again.
    for (const int dots : {2, 1, 3, 2}) {
        Presser('u');
        EXPECT_EQ(Compter_pixels(15), dots);
    }
    // Marked as unmodified, to see that moving to another page sets the mark again.
    Principal_Tenue = Tenue_de_page::VIERGE;
    Presser(TOUCHE_SHIFT | 'u');
    EXPECT_EQ(Compter_pixels(15), 3);
    EXPECT_TRUE(Principal_Image_modifiee());
}

TEST_F(Pages, APageBringsBackItsPaletteNameAndSize)
{
    const Fiche_palette palette = Principal_Palette;
    // Long enough to show any cut in the stored name.
    const std::string long_name(300, 'n');
    Principal_Nom_fichier = long_name;
    Nouvelle_image(30, 20);
    // These changes belong to the new page and must not reach the one before it.
    Principal_Palette.fill({9, 9, 9});
    Principal_Nom_fichier = "other";
    Allumer_la_loupe();

    Presser('u');
    EXPECT_EQ(Principal_Palette, palette);
    EXPECT_EQ(Principal_Nom_fichier, long_name);
    EXPECT_EQ(Principal_Largeur_image, 640);
    EXPECT_FALSE(Loupe_Mode);
}

TEST_F(Pages, KillAsksAndSparesTheLastPage)
{
    // Makes a second page. Killing it uncovers the blank one, hence no pixels of colour 15.
    Cliquer({1, 1});
    Principal_Tenue = Tenue_de_page::VIERGE;
    Presser(TOUCHE_SHIFT | SDLK_DELETE);
    Presser('y');
    EXPECT_EQ(Compter_pixels(15), 0);
    EXPECT_TRUE(Principal_Image_modifiee());
    // One page is left, so a warning comes instead of the question.
    Presser(TOUCHE_SHIFT | SDLK_DELETE);
    EXPECT_EQ(Titre_de_la_fenetre(), "Warning!");
    EXPECT_EQ(Principal_Backups.Nb_pages_allouees(), 1);
}

TEST_F(Pages, WhatTheBudgetCannotHoldIsRefusedWithNothingLost)
{
    // Refused at the start, though larger pages are accepted below once the ring holds big ones.
    EXPECT_FALSE(Backup_avec_nouvelles_dimensions(true, 3000, 2000));
    // Pages already held count as free, so the limit grows; but never past the budget itself.
    for (const int height : {1700, 2500, 3400, 3400, 3400})
        Nouvelle_image(3000, height);
    EXPECT_FALSE(Backup_avec_nouvelles_dimensions(true, 3000, 3500));
    EXPECT_TRUE(Emprunter_memoire_de_page(BUDGET_DES_PAGES + 1).empty());
    // The refused requests must leave the current page and the ring as they were.
    EXPECT_EQ(Principal_Hauteur_image, 3400);
    EXPECT_EQ(Principal_Backups.Nb_pages_allouees(), 3);
}

TEST_F(Pages, ANewPageIsBlankEvenInARecycledBuffer)
{
    // Three images fill the whole ring with colour 5. The next has as many pixels, 20000, so it
    // can take over one of these buffers and must clear it.
    for (int i = 0; i < 3; ++i)
        Nouvelle_image(200, 100, [](int, int) { return 5; });
    Nouvelle_image(100, 200);
    EXPECT_EQ(Compter_pixels(0), 20000);
}

} // namespace
