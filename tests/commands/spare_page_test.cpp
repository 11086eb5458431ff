/*
 * Swaps the current page and the spare with Tab, and copies from one to the other through a box
 * opened by Shift+Tab, where the next key says what to copy. Results are read from the two sets of
 * globals, Principal_ for the page in view and Brouillon_ for the other, so a swap changes which
 * picture each name describes.
 */
#include "core/state/magnifier.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/page_files.hpp"
#include "drawing/pages.hpp"
#include "support/scenario.hpp"

namespace {

constexpr u16 COPIER = TOUCHE_SHIFT | SDLK_TAB;

class SparePage : public Scenario {
protected:
    static void Changer_la_couleur(int entry, Fiche_couleur colour)
    {
        Principal_Palette[entry] = colour;
        Tout_reafficher();
    }
};

TEST_F(SparePage, EachPictureKeepsItsSizeHistoryAndMagnifier)
{
    Nouvelle_image(900, 700);
    Allumer_la_loupe({500, 400});
    Cliquer(Dans_la_loupe({510, 410}));

    Presser(SDLK_TAB);
    EXPECT_EQ(Principal_Largeur_image, 640);
    EXPECT_FALSE(Loupe_Mode || Bouton[BOUTON_LOUPE].Enfonce || Principal_Image_modifiee());
    Cliquer({400, 100});

    Presser(SDLK_TAB);
    EXPECT_TRUE(Loupe_Mode && Bouton[BOUTON_LOUPE].Enfonce);
    EXPECT_EQ((Point{Loupe_Decalage_X, Loupe_Decalage_Y}), (Point{500, 400}));
    EXPECT_EQ(Dessin_de({510, 410, 1, 1}), Dessin{"#"});
    // The last click was made on the other page, yet this undo has to remove the point drawn here,
    // as each page keeps its own history.
    Presser('u');
    EXPECT_EQ(Compter_pixels(15), 0);
}

TEST_F(SparePage, CopiesPixelsOrPaletteAndAsksOnceTheSpareIsModified)
{
    const Fiche_palette initial = Brouillon_Palette;
    Nouvelle_image(2, 1, [](int x, int) { return x + 1; });
    Changer_la_couleur(1, initial[2]);
    Changer_la_couleur(2, initial[1]);
    // The spare is still unmodified, so 'x' needs no answer. That copy marks it modified, and the
    // later copies wait for 'n' or 'y'.
    Presser(COPIER);
    Presser('x');
    EXPECT_EQ(Brouillon_Palette, initial);

    Presser(COPIER);
    Taper("pn");
    EXPECT_EQ(Brouillon_Palette, initial);

    Presser(COPIER);
    Taper("ry");
    EXPECT_EQ(Brouillon_Palette, Principal_Palette);
    Presser(SDLK_TAB);
    // Colours 1 and 2 were swapped before the copy, so the spare's pixels 1, 2 must become 2, 1 to
    // look the same under the new palette.
    EXPECT_EQ(Dessin_de({0, 0, 2, 1}), Dessin{"21"});
}

TEST_F(SparePage, SomeColoursMarksItModifiedOnlyWhenOneChanged)
{
    Presser(COPIER);
    Presser('c');
    Presser(SDLK_RETURN);
    EXPECT_FALSE(Brouillon_Image_modifiee());

    Changer_la_couleur(200, {1, 2, 3});
    Changer_la_couleur(201, {1, 2, 3});
    Presser(COPIER);
    Presser('c');
    // The right click takes 201 out of the choice, so of the two changed colours just 200 is
    // copied.
    Cliquer_couleur(201, SDL_BUTTON_RIGHT);
    Presser(SDLK_RETURN);
    EXPECT_EQ(Brouillon_Palette[200], Principal_Palette[200]);
    EXPECT_NE(Brouillon_Palette[201], Principal_Palette[201]);
    EXPECT_TRUE(Brouillon_Image_modifiee());
}

TEST_F(SparePage, ARefusedCopyChangesNothing)
{
    Presser(SDLK_TAB);
    Nouvelle_image(3000, 1700);
    Nouvelle_image(3000, 2500);
    Nouvelle_image(3000, 3300);
    Nouveau_nombre_de_backups(1);
    Presser(TOUCHE_SHIFT | 'u');
    Detruire_la_page_courante();
    // Makes the palettes differ, so that a palette copied before the refusal would show below.
    Changer_la_couleur(200, {1, 2, 3});

    Presser(COPIER);
    Presser(SDLK_RETURN);
    EXPECT_EQ(Titre_de_la_fenetre(), "Not enough memory!");
    Presser(SDLK_RETURN);
    EXPECT_NE(Brouillon_Palette, Principal_Palette);
    EXPECT_FALSE(Brouillon_Image_modifiee());
}

} // namespace
