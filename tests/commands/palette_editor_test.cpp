/*
 * Runs the palette window by mouse and keyboard and checks what the user sees as well as what is
 * stored. Edits show at once in the screen's palette, but the picture and its palette change on
 * OK, as one undo step, and Escape drops them. The fixture records picture, palette and undo pages
 * before the window opens, and the tests compare against that record. Colours are often compared
 * by look, because remapping changes pixel numbers on purpose.
 */
#include "commands/palette/palette_window.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/screen/screen_areas.hpp"
#include "core/screen/surface.hpp"
#include "core/state/graphics.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/screen.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/window.hpp"
#include "drawing/pages.hpp"
#include "support/scenario.hpp"

#include <SDL.h>

namespace {

using Controle = Fenetre_de_palette;
using Couleurs = std::vector<Fiche_couleur>;

Fiche_couleur Couleur_affichee(int entry)
{
    // SDL holds channels from 0 to 255 while the program's palette runs from 0 to 63, hence the
    // division by 4.
    const SDL_Color shown = Ecran_SDL->format->palette->colors[entry];
    return {static_cast<u8>(shown.r / 4), static_cast<u8>(shown.g / 4),
            static_cast<u8>(shown.b / 4)};
}

// The colours that these pixels have on the screen.
Couleurs Aspect(const Octets& pixels)
{
    Couleurs look;
    std::transform(pixels.begin(), pixels.end(), std::back_inserter(look), Couleur_affichee);
    return look;
}

Couleurs Aspect_de_l_ecran(Rectangle area)
{
    // The cursor stays hidden until this object goes out of scope, so its pixels are not captured
    // with the area.
    const Curseur_masque hidden;
    return Aspect(Sauve_fond(area));
}

void Selectionner(int first, int last)
{
    Glisser({Case_de_couleur(first), Case_de_couleur(last)});
}

std::string Numeros()
{
    return Texte_dans_fenetre(237, 58, 7);
}

class PaletteEditor : public Scenario {
protected:
    // Stripes of the colours 0 to count - 1, in steps of `stride`.
    void Ouvrir(int count = 40, int stride = 1)
    {
        // Stripes are three pixels wide and shift by one colour per row. The largest number,
        // (count - 1) * stride, has to fit a palette entry.
        Nouvelle_image(640, 392, [=](int x, int y) { return (x / 3 + y) % count * stride; });
        // The record is taken before the window opens, since the comparisons need the untouched
        // state.
        palette_before = Principal_Palette;
        pixels_before = Pixels_de_l_image();
        pages_before = Principal_Backups.Nb_pages_allouees();
        Cliquer_bouton(BOUTON_PALETTE);
    }

    bool Comme_avant() const
    {
        return Principal_Palette == palette_before && Pixels_de_l_image() == pixels_before;
    }
    int Pages_ajoutees() const { return Principal_Backups.Nb_pages_allouees() - pages_before; }

    Fiche_palette palette_before{};
    Octets pixels_before;
    int pages_before = 0;
};

TEST_F(PaletteEditor, AGaugeShowsItsColourAtOnceAndOkMakesOneUndoStep)
{
    Ouvrir();
    EXPECT_EQ(Titre_de_la_fenetre(), "Palette");
    Cliquer_couleur(100);
    Deplacer_souris(Dans_fenetre(187, 93));
    Enfoncer();
    const Fiche_couleur full_red = {63, palette_before[100].Vert, palette_before[100].Bleu};
    // The button is still down here: the screen shows the new red before release, while the stored
    // palette waits for OK.
    EXPECT_EQ(Couleur_affichee(100), full_red);
    Relacher();
    EXPECT_EQ(Texte_dans_fenetre(180, 172, 2), "63");
    EXPECT_EQ(Principal_Palette, palette_before);

    Presser(SDLK_RETURN);
    EXPECT_EQ(Principal_Palette[100], full_red);
    EXPECT_EQ(Fore_color, 100);
    EXPECT_FALSE(Bouton[BOUTON_PALETTE].Enfonce);
    Cliquer_bouton(BOUTON_UNDO);
    EXPECT_TRUE(Comme_avant());
}

TEST_F(PaletteEditor, ARangeMovesFromItsColoursAtTheTimeOfTheSelection)
{
    Principal_Palette[200] = {10, 20, 30};
    Principal_Palette[201] = {62, 0, 5};
    Ouvrir();
    Cliquer_couleur(200);
    // This lowers entry 200 to {9, 19, 29} before the range is selected, so the later steps must
    // start from there and not from the stored colour.
    Presser(SDLK_KP_MINUS);
    Selectionner(200, 201);
    // The literal is split because the hexadecimal escape would otherwise take in the digits that
    // follow.
    EXPECT_EQ(Numeros(), "200\x1A"
                         "201");
    for (int step = 0; step < 3; ++step)
        Presser(SDLK_KP_PLUS);
    EXPECT_EQ(Texte_dans_fenetre(203, 172, 3), "+ 3");
    EXPECT_EQ(Aspect({200, 201}), (Couleurs{{12, 22, 32}, {63, 3, 8}}));
    // Four steps down from +3 make -1, counted from the colours at selection. Red 62 was held at
    // 63 on the way up, yet ends at 62 - 1 = 61; stepping down from the held value would give 59.
    for (int step = 0; step < 4; ++step)
        Cliquer_controle(Controle::ASSOMBRIR);
    EXPECT_EQ(Texte_dans_fenetre(230, 172, 3), "- 1");
    EXPECT_EQ(Aspect({200, 201}), (Couleurs{{8, 18, 28}, {61, 0, 4}}));
}

TEST_F(PaletteEditor, ColoursAreChosenOnTheGridOnThePictureBehindTheWindowAndByKey)
{
    Ouvrir();
    Selectionner(30, 5);
    EXPECT_EQ(Numeros(), "  5\x1A 30");
    Presser(']');
    EXPECT_EQ(Fore_color, 30);
    // Pixel {0, 0} has colour 0, from which stepping back wraps around to 255.
    Cliquer({0, 0});
    Presser('[');
    EXPECT_EQ(Numeros(), "255    ");
    Cliquer_couleur(77, SDL_BUTTON_RIGHT);
    Presser(TOUCHE_SHIFT | ']');
    Presser(',');
    // This pixel lies behind the window; its colour is (300 / 3 + 203) % 40 = 23.
    Cliquer({300, 203});
    Presser(SDLK_RETURN);
    EXPECT_EQ(Fore_color, 23);
    EXPECT_EQ(Back_color, 78);
    // Choosing colours leaves the palette alone, so OK adds no undo page.
    EXPECT_EQ(Pages_ajoutees(), 0);
}

TEST_F(PaletteEditor, EachKeyRunsItsOperationAndUndoTakesItBack)
{
    const Couleurs start = {{63, 0, 0}, {1, 2, 3}, {3, 10, 20}, {7, 8, 9}};
    std::copy(start.begin(), start.end(), &Principal_Palette[100]);
    // Results list entries 100 to 103, one more than the selection, to show what happens beside
    // it. Copy and swap ask for a target and so move to 101 to 103. SDLK_DELETE refills unused
    // entries outside the selection as well: index 103 takes selected colour 103 % 3 = 1. The two
    // pointers in the last case are a range of four default colours.
    const struct {
        u16 Key;
        int Picked; // -1: none is asked for
        Couleurs Result;
    } cases[] = {
        {'n', -1, {{0, 63, 63}, {62, 61, 60}, {60, 53, 43}, start[3]}},
        {'g', -1, {{18, 18, 18}, {1, 1, 1}, {9, 9, 9}, start[3]}},
        {'i', -1, {start[2], start[1], start[0], start[3]}},
        {'e', -1, {start[0], {33, 5, 10}, start[2], start[3]}},
        {'c', 101, {start[0], start[0], start[1], start[2]}},
        {'s', 101, {start[3], start[0], start[1], start[2]}},
        {SDLK_DELETE, -1, {start[1], start[2], start[0], start[1]}},
        {'f', -1, {&Palette_defaut[100], &Palette_defaut[104]}},
    };
    Ouvrir();
    for (const auto& [key, picked, result] : cases) {
        SCOPED_TRACE(key);
        Selectionner(100, 102);
        Presser(key);
        if (picked >= 0) {
            Cliquer_couleur(picked);
            EXPECT_EQ(Numeros(), "101\x1A"
                                 "103");
        }
        EXPECT_EQ(Aspect({100, 101, 102, 103}), result);
        Presser('u');
        EXPECT_EQ(Aspect({100, 101, 102, 103}), start);
    }

    Cliquer_couleur(102);
    Presser('s');
    // Escape ends the question for a swap target but leaves the window open.
    Presser(SDLK_ESCAPE);
    // With a single colour selected, the spread asks for its other end. Going from 102 to 100
    // gives the same middle colour as the range did.
    Presser('e');
    Cliquer_couleur(100);
    EXPECT_EQ(Couleur_affichee(101), (Fiche_couleur{33, 5, 10}));
    Presser('h');
    EXPECT_EQ(Texte_dans_fenetre(211, 71, 1), "S");
    Presser('o');
    Presser(SDLK_ESCAPE);
    EXPECT_TRUE(Comme_avant());
    EXPECT_EQ(Pages_ajoutees(), 0);
}

TEST_F(PaletteEditor, RemappingKeepsTheLookOfBothViewsAlsoBehindADraggedWindow)
{
    // With a stride of 3 the picture uses multiples of 3, so colour 1 is free at first; finding it
    // afterwards proves that pixels were renumbered.
    Ouvrir(40, 3);
    Presser(SDLK_ESCAPE);
    Allumer_la_loupe();
    const Couleurs picture = Aspect(pixels_before);
    const Rectangle top_rows = {0, 0, Largeur_ecran, 100};
    const Couleurs views = Aspect_de_l_ecran(top_rows);

    Cliquer_bouton(BOUTON_PALETTE);
    Selectionner(0, 30);
    Presser('x');
    Cliquer_couleur(20);
    Selectionner(3, 70);
    Presser('v');
    // Moving the window to the corner uncovers views that were hidden during the remapping, and
    // they must be drawn with the new numbers.
    Glisser({Dans_fenetre(20, 5), {639, 479}});
    EXPECT_TRUE(Aspect_de_l_ecran(top_rows) == views);
    Presser('r');
    EXPECT_EQ(Texte_dans_fenetre(138, 23, 9), "Used:  40");
    Presser(SDLK_BACKSPACE);
    Presser(SDLK_RETURN);

    EXPECT_TRUE(Aspect(Pixels_de_l_image()) == picture);
    EXPECT_GT(Compter_pixels(1), 0);
    EXPECT_EQ(Pages_ajoutees(), 1);
    Cliquer_bouton(BOUTON_UNDO);
    EXPECT_TRUE(Comme_avant());
}

TEST_F(PaletteEditor, ReducingToTwoColoursKeepsTheInterfaceReadableAndCancelTakesAllBack)
{
    Ouvrir();
    Cliquer_bref(Dans_fenetre(230, 45));
    EXPECT_EQ(Texte_dans_fenetre(265, 41, 3), " 64");
    // A request for one colour is raised to two.
    Remplir_champ(Controle::CHAMP_DE_REDUCTION, "1");
    Cliquer_controle(Controle::REDUIRE);
    EXPECT_EQ(Compter_pixels(0) + Compter_pixels(1), 640 * 392);
    EXPECT_EQ(Texte_dans_fenetre(138, 23, 9), "Used:   2");
    // The interface gets its own entries back after the reduction, so the window stays readable
    // although the picture is left with two colours.
    EXPECT_EQ(Aspect({CM_Noir, CM_Fonce, CM_Clair, CM_Blanc}),
              Couleurs(Coul_menu_pref.begin(), Coul_menu_pref.end()));
    EXPECT_EQ(Aspect_de_l_ecran(Fenetre_vers_ecran({4, 4, 1, 1})).front(),
              Coul_menu_pref[MENU_CLAIR]);

    Presser(SDLK_ESCAPE);
    EXPECT_TRUE(Comme_avant());
    // Escape restores the picture, but the number of colours asked for is remembered.
    Cliquer_bouton(BOUTON_PALETTE);
    EXPECT_EQ(Texte_dans_fenetre(265, 41, 3), "  2");
}

TEST_F(PaletteEditor, AFullFieldIsRetypedAfterBackspace)
{
    // The stripes use every entry, so the 16 counted at the end come from the reduction.
    Ouvrir(NB_COULEURS);
    Remplir_champ(Controle::CHAMP_DE_REDUCTION, "16");
    EXPECT_EQ(Texte_dans_fenetre(265, 41, 3), " 16");
    Cliquer_controle(Controle::REDUIRE);
    EXPECT_EQ(Texte_dans_fenetre(138, 23, 9), "Used:  16");
}

TEST_F(PaletteEditor, TheRightClickLeadsToTheExcludedColours)
{
    Cliquer_bouton(BOUTON_PALETTE, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Titre_de_la_fenetre(), "Palettes");
    Presser('b');
    Cliquer_couleur(9);
    Presser(SDLK_RETURN);
    EXPECT_EQ(Exclude_color[9], 1);
    EXPECT_FALSE(Bouton[BOUTON_PALETTE].Enfonce);
}

} // namespace
