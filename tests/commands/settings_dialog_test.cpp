/*
 * Checks that the settings window edits a draft, applies it to Config on closing, and saves and
 * reloads it through two files in the program folder. Options are changed by control number, and
 * results are read from the window's text while it is open and from Config afterwards. pimb.ini
 * holds the options and pimb.cfg the ratings of the video modes, so several tests damage one of
 * them and check what becomes of both.
 */
#include "core/screen/video_modes.hpp"
#include "core/state/config.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/text.hpp"
#include "drawing/pages.hpp"
#include "support/scenario.hpp"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>

namespace {

// Control numbers of the window, which depend on the order in which it creates its controls.
enum : int {
    FUN = 2,
    FICHIERS_CACHES,
    LIMITES = 6,
    COPIE_BAK = 9,
    CURSEUR,
    SEPAREES = 13,
    RECHARGER = 16,
    SAUVER = 18
};
constexpr int PAGES_UNDO = 22;

// The first operand is taken by value, so the caller's bytes are not changed.
Octets operator+(Octets first, const Octets& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

using SettingsDialog = Scenario;

TEST_F(SettingsDialog, EveryWayOutAppliesTheEditsToTheScreenAndTheRings)
{
    Nouvelle_image(50, 50);
    for (const int x : {1, 2, 3})
        Cliquer({x, 1});
    // Copied before the window opens, then edited below to match the clicks; comparing whole
    // structures also shows that no other setting moved.
    Fiche_config expected = Config;
    Cliquer_bouton(BOUTON_SETTINGS);
    for (const int control : {FUN, LIMITES, SEPAREES, CURSEUR})
        Cliquer_controle(control);
    Remplir_champ(PAGES_UNDO, "0");
    // A brief click, so that the arrow does not repeat: the sensitivity must rise by exactly one.
    Cliquer_bref(Dans_fenetre(270, 150));
    EXPECT_EQ(Texte_dans_fenetre(67, 144, 6), "Transp");
    EXPECT_TRUE(Config == expected) << "nothing applies before the window closes";
    Presser(SDLK_ESCAPE);

    expected.Police = POLICE_FUN;
    expected.Limites_visibles = !expected.Limites_visibles;
    expected.Couleurs_separees = !expected.Couleurs_separees;
    expected.Aspect_curseur = ASPECT_CURSEUR_TRANSPARENT;
    // The 0 typed for the undo pages is raised to 1, the lowest count.
    expected.Nb_pages_undo = 1;
    ++expected.Sensibilite_X;
    EXPECT_TRUE(Config == expected);
    EXPECT_EQ(Fonte, &Fonte_fun);
    // The ring is resized as well: with one undo page, two pages are allocated, although three
    // clicks had filled more.
    EXPECT_EQ(Principal_Backups.Nb_pages_allouees(), 2);
}

TEST_F(SettingsDialog, TheChosenFontHasBothItsMarksWhole)
{
    const auto marks = [](int left, int right) {
        return Texte_dans_fenetre(left, 31, 1) + Texte_dans_fenetre(right, 31, 1);
    };
    const std::string both = {GLYPHE_SUITE_A_DROITE, GLYPHE_SUITE_A_GAUCHE};
    Cliquer_bouton(BOUTON_SETTINGS);
    EXPECT_EQ(marks(8, 78), both);
    Cliquer_controle(FUN);
    EXPECT_EQ(marks(82, 152), both);
    // The mark of the font chosen before has to be erased, not just joined by the new one.
    EXPECT_EQ(Texte_dans_fenetre(8, 31, 1), " ");
}

TEST_F(SettingsDialog, OnlyAFileListOptionSendsBothSelectorsBackToTheTop)
{
    Principal_File_list_Position = Brouillon_File_list_Decalage = 3;
    Cliquer_bouton(BOUTON_SETTINGS);
    Cliquer_controle(LIMITES);
    EXPECT_EQ(Principal_File_list_Position, 3);
    Cliquer_controle(FICHIERS_CACHES);
    // Both positions started at 3, so a sum of 0 shows that both were reset. The window is still
    // open: this change does not wait for it to close.
    EXPECT_EQ(Principal_File_list_Position + Brouillon_File_list_Decalage, 0);
}

TEST_F(SettingsDialog, ReloadBringsBackWhatSaveWrote)
{
    Cliquer_bouton(BOUTON_SETTINGS);
    Remplir_champ(PAGES_UNDO, "42");
    Cliquer_controle(SAUVER);
    Remplir_champ(PAGES_UNDO, "7");
    {
        // The save of 7 fails on the full disk and must leave the earlier file whole, so the
        // reload finds 42.
        const Disque_plein full(10);
        Cliquer_controle(SAUVER);
    }
    Cliquer_controle(RECHARGER);
    Presser(SDLK_RETURN);
    EXPECT_EQ(Config.Nb_pages_undo, 42);
}

// pimb.cfg lists the modes not rated OK: after a reload, any other that the user can rate is OK,
// whether the file lists no mode or some.
TEST_F(SettingsDialog, AReloadPutsBackEveryRatingOfPimbCfg)
{
    constexpr int NOTE_DU_PREMIER_MODE = 8; // the resolution window's control for entry 1
    // Control 8 rates entry 1, so entry 2 is control 9. Escape cancels the rest of that window but
    // keeps the ratings.
    const auto rate = [](int entry, u8 button, int clicks) {
        Presser(SDLK_RETURN);
        for (int click = 0; click < clicks; ++click)
            Cliquer_controle(NOTE_DU_PREMIER_MODE + entry - 1, button);
        Presser(SDLK_ESCAPE);
    };
    const auto settings = [](int control) {
        Cliquer_bouton(BOUTON_SETTINGS);
        Cliquer_controle(control);
        Presser(SDLK_RETURN);
    };
    // Saved while no mode has a rating other than OK, so the file lists none. The reload must then
    // reset entry 1 by itself.
    settings(SAUVER);
    rate(1, SDL_BUTTON_LEFT, 1);
    ASSERT_EQ(Mode_video[1].Etat, ETAT_MODE_IMPARFAIT);
    settings(RECHARGER);
    EXPECT_EQ(Mode_video[1].Etat, ETAT_MODE_OK) << "a file that lists no mode";

    rate(2, SDL_BUTTON_RIGHT, 2);
    ASSERT_EQ(Mode_video[2].Etat, ETAT_MODE_NON_SUPPORTE);
    settings(SAUVER);
    // Both ratings are changed after the save, so the reload has to bring one back to OK and the
    // other to unsupported.
    rate(1, SDL_BUTTON_LEFT, 1);
    rate(2, SDL_BUTTON_LEFT, 1);
    settings(RECHARGER);
    EXPECT_EQ(Mode_video[MODE_FENETRE].Etat, ETAT_MODE_FIXE);
    EXPECT_EQ(Mode_video[1].Etat, ETAT_MODE_OK);
    EXPECT_EQ(Mode_video[2].Etat, ETAT_MODE_NON_SUPPORTE);
}

// Nothing of a pimb.ini that is not whole is taken, nor any rating of pimb.cfg.
TEST_F(SettingsDialog, AReloadThatFailsChangesNothing)
{
    Cliquer_bouton(BOUTON_SETTINGS);
    Cliquer_controle(COPIE_BAK);
    Remplir_champ(PAGES_UNDO, "7");
    Cliquer_controle(SAUVER);
    const int vga = Mode_plein_ecran(640, 480);
    ASSERT_GE(vga, 0);
    const u8 rating = Mode_video[vga].Etat;
    // This pimb.cfg carries an unsupported rating, which would show if it were applied before
    // pimb.ini is known to be good.
    Ecrire_fichier(program_folder / "pimb.cfg",
                   Octets{'C', 'F', 'G', 2, 0, 97, 0} +
                       Octets{1, 5, 0, ETAT_MODE_NON_SUPPORTE, 0x80, 0x02, 0xE0, 0x01});
    Regler("Backup", "no");
    // 500 is out of range and makes the whole file refused, so the valid Backup line above it must
    // not be taken either.
    Regler("Undo_pages", "500");
    Cliquer_controle(RECHARGER);
    EXPECT_EQ(Mode_video[vga].Etat, rating);
    // The draft still shows the values entered before the reload, and closing the window applies
    // them.
    EXPECT_EQ(Texte_dans_fenetre(91, 129, 3), "YES");
    EXPECT_EQ(Texte_dans_fenetre(142, 52, 2), " 7");
    Presser(SDLK_RETURN);
    EXPECT_TRUE(Config.Copie_BAK);
    EXPECT_EQ(Config.Nb_pages_undo, 7);
}

// pimb.cfg holds only the ratings of the video modes for a reload: without it, on a first run or
// when it is damaged, pimb.ini is still taken, and the ratings stay.
TEST_F(SettingsDialog, AReloadTakesAGoodPimbIniWhateverPimbCfgIs)
{
    const int vga = Mode_plein_ecran(640, 480);
    ASSERT_GE(vga, 0);
    const u8 rating = Mode_video[vga].Etat;
    const std::string cfg = program_folder / "pimb.cfg";
    // Carries an unsupported rating and then breaks off, so a reader that applied ratings as it
    // went would change the mode's rating.
    const Octets stops_short = {'C',  'F',  'G',  2,    0, 97, 0, 1, 10, 0, ETAT_MODE_NON_SUPPORTE,
                                0x80, 0x02, 0xE0, 0x01, 3};
    const std::pair<const char*, std::function<void()>> states[] = {
        {"missing", [] {}},
        {"cut short", [&] { Ecrire_fichier(cfg, stops_short); }},
        {"a folder", [&] { std::filesystem::create_directory(cfg); }}};
    int pages = 10;
    for (const auto& [name, make] : states) {
        // Clears what the pass before left, a file or a folder, so that each state starts from no
        // pimb.cfg.
        std::filesystem::remove_all(cfg);
        make();
        // A new number for each pass, 11, 12 and 13, so that a value left from the pass before
        // cannot satisfy the checks.
        Regler("Undo_pages", std::to_string(++pages));
        Cliquer_bouton(BOUTON_SETTINGS);
        Cliquer_controle(RECHARGER);
        EXPECT_EQ(Texte_dans_fenetre(142, 52, 2), std::to_string(pages)) << name;
        Presser(SDLK_RETURN);
        EXPECT_EQ(Config.Nb_pages_undo, pages) << name;
        EXPECT_EQ(Mode_video[vga].Etat, rating) << name;
    }
    // The last state leaves a folder in the place of the file.
    std::filesystem::remove_all(cfg);
}

// A pimb.cfg that is damaged now is left as it is.
TEST_F(SettingsDialog, SaveWritesPimbIniWhenPimbCfgIsDamagedOrCannotBeWritten)
{
    const std::string cfg = program_folder / "pimb.cfg";
    const auto save_undo_pages = [&](const std::string& pages) {
        Cliquer_bouton(BOUTON_SETTINGS);
        Remplir_champ(PAGES_UNDO, pages);
        Cliquer_controle(SAUVER);
        Presser(SDLK_ESCAPE);
        EXPECT_THAT(Lire_texte(program_folder / "pimb.ini"),
                    testing::ContainsRegex("\nUndo_pages *= *" + pages));
    };
    Ecrire_texte(cfg, "CFG and rubbish");
    save_undo_pages("41");
    EXPECT_EQ(Lire_texte(cfg), "CFG and rubbish");
    std::filesystem::remove(cfg);
    // A folder of that name makes writing pimb.cfg impossible, yet pimb.ini must still be written.
    std::filesystem::create_directory(cfg);
    save_undo_pages("42");
}

} // namespace
