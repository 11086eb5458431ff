#include "core/state/brush.hpp"
#include "core/state/config.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/brush.hpp"
#include "picture_files/format_table.hpp"
#include "support/file_selector.hpp"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Its file takes some ten thousand bytes.
void Peindre_une_image()
{
    Nouvelle_image(100, 100, [](int x, int y) { return x + y; });
    Cliquer({1, 1});
}

struct SaveCommands : Scenario {
    // The picture drawn and saved in one file, then the spare page, blank, in another. The spare
    // page is left in front.
    bool Sauver_les_deux_pages(const char* picture, const char* spare)
    {
        Peindre_une_image();
        if (Sauver_sous(work_folder / picture, FORMAT_GIF) != FICHIER_OK)
            return false;
        Presser(SDLK_TAB);
        Nouvelle_image(10, 10);
        return Sauver_sous(work_folder / spare, FORMAT_GIF) == FICHIER_OK;
    }
};

TEST_F(SaveCommands, APictureComesBackFromAnotherDirectoryWithItsComment)
{
    fs::create_directory(work_folder / "art");
    Peindre_une_image();
    const Octets pixels = Pixels_de_l_image();
    Cliquer_bouton(BOUTON_SAVE);
    Taper("art");
    Presser(SDLK_RETURN);
    Remplir_champ(SELECTEUR_COMMENTAIRE, "At dusk");
    Remplir_champ(SELECTEUR_NOM, "hills");
    EXPECT_EQ(Nom_fichier_complet(), work_folder / "art/hills.pkm");
    EXPECT_FALSE(Principal_Image_modifiee());

    Principal_Commentaire.clear();
    Nouvelle_image(5, 5);
    Presser(CHARGER);
    Presser(SDLK_END);
    Presser(SDLK_RETURN);
    EXPECT_EQ(Pixels_de_l_image(), pixels);
    EXPECT_EQ(Principal_Commentaire, "At dusk");
}

TEST_F(SaveCommands, ABrushHasItsOwnFileAndLeavesThePictureUnsaved)
{
    Peindre_une_image();
    Remplacer_la_brosse({3, 4, 5, 6, 7, 8}, 2, 3);
    const auto before = Etat_de_l_image();
    Choisir_le_fichier(SAUVER_BROSSE, "leaf");
    EXPECT_TRUE(before == Etat_de_l_image());
    EXPECT_EQ(Brosse_Nom_fichier, "leaf.pkm");
    ASSERT_EQ(Charger_depuis(work_folder / "leaf.pkm"), FICHIER_OK);
    EXPECT_EQ(Dessin_de({0, 0, 2, 3}), (Dessin{"34", "56", "78"}));
}

TEST_F(SaveCommands, WhatIsNotThePictureWrittenOverItsFileLeavesItToBeSaved)
{
    Peindre_une_image();
    Remplacer_la_brosse({3, 4, 5, 6, 7, 8}, 2, 3);
    fs::create_symlink("own.gif", "link.gif");
    // With a backup the old file is gone by the time the new one is written.
    const std::tuple<u16, int, const char*, bool> cases[] = {
        {SAUVER_SOUS, FORMAT_PAL, "own.gif", false},
        {SAUVER_SOUS, FORMAT_KCF, "own.gif", false},
        {SAUVER_SOUS, FORMAT_PAL, "own.gif", true},
        {SAUVER_SOUS, FORMAT_PAL, "link.gif", false},
        {SAUVER_BROSSE, FORMAT_GIF, "own.gif", false}};
    for (const auto& [command, format, name, backup] : cases) {
        SCOPED_TRACE(std::string(name) + " in format " + std::to_string(format) +
                     (backup ? " with a backup" : ""));
        Config.Copie_BAK = backup;
        ASSERT_EQ(Sauver_sous(work_folder / "own.gif", FORMAT_GIF), FICHIER_OK);
        const Octets picture = Lire_fichier("own.gif");
        Presser(command);
        Filtrer(format);
        Remplir_champ(SELECTEUR_NOM, name);
        Presser('y');
        EXPECT_NE(Lire_fichier("own.gif"), picture);
        EXPECT_EQ(Principal_Nom_fichier, "own.gif");
        Presser('q');
        ASSERT_EQ(Titre_de_la_fenetre(), "Quit ?");
        Presser(SDLK_ESCAPE);
    }
}

TEST_F(SaveCommands, WhatIsWrittenOverTheSparePagesFileLeavesItToBeSaved)
{
    const std::pair<int, const char*> cases[] = {{FORMAT_PAL, "spare.gif"}, {FORMAT_GIF, "spare"}};
    for (const auto& [format, name] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Sauver_les_deux_pages("spare.gif", "other.gif"));
        ASSERT_FALSE(Brouillon_Image_modifiee());
        Presser(SAUVER_SOUS);
        Filtrer(format);
        Remplir_champ(SELECTEUR_NOM, name);
        Presser('y');
        EXPECT_TRUE(Brouillon_Image_modifiee());
        Presser('q');
        ASSERT_EQ(Titre_de_la_fenetre(), "Quit ?") << "on the spare page";
        Presser(SDLK_ESCAPE);
    }
}

// Both pages start under one name, and only the one drawn on is in that file once it is saved.
TEST_F(SaveCommands, ANewDrawingSavedTwiceUnderItsNameQuitsAtOnceAndStaysInItsFile)
{
    Cliquer({1, 1});
    Presser(SAUVER);
    ASSERT_EQ(Fenetre, 0) << "a new file";
    Cliquer({3, 3});
    Presser(SAUVER);
    EXPECT_EQ(Texte_centre_dans_fenetre(20), "Erase old file ?");
    Presser('y');
    EXPECT_FALSE(Brouillon_Image_modifiee()) << "nothing changed the spare page";
    const Octets drawing = Lire_fichier(NOM_DE_FICHIER_INITIAL);
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
    EXPECT_EQ(Lire_fichier(NOM_DE_FICHIER_INITIAL), drawing);
}

// Deleting in the selector the file that holds a page leaves no file holding it.
TEST_F(SaveCommands, APageWhoseFileIsDeletedIsLeftToBeSaved)
{
    for (const bool spare : {false, true}) {
        SCOPED_TRACE(spare ? "the spare page's file" : "the picture's file");
        ASSERT_TRUE(Sauver_les_deux_pages("drawn.gif", "blank.gif"));
        Presser(SDLK_TAB);
        ASSERT_FALSE(Principal_Image_modifiee() || Brouillon_Image_modifiee());

        Presser(CHARGER);
        Taper(spare ? "blank" : "drawn");
        Presser(SDLK_DELETE);
        Presser('y');
        Presser(SDLK_ESCAPE);
        ASSERT_FALSE(fs::exists(work_folder / (spare ? "blank.gif" : "drawn.gif")));
        EXPECT_EQ(Principal_Image_modifiee(), !spare);
        EXPECT_EQ(Brouillon_Image_modifiee(), spare);
        Presser('q');
        ASSERT_EQ(Titre_de_la_fenetre(), "Quit ?");
        Presser(SDLK_ESCAPE);
        if (spare)
            Presser(SDLK_TAB);
    }
}

// The spare page was loaded from a file, and what is saved over it asks in words of its own.
TEST_F(SaveCommands, WhatWouldTakeTheFileOfTheSparePageSaysSo)
{
    constexpr const char* ERASED = "Once it is erased, no file will";
    constexpr const char* NO_FILE = "hold that page. Erase it ?";
    constexpr const char* REPLACED = "Only its backup copy will";
    constexpr const char* IN_BACKUP = "hold that page. Replace it ?";
    struct Case {
        u16 command;
        const char* spare_file;
        bool backup;
        const char* first_line;
        const char* last_lines[2];
    };
    const Case cases[] = {
        {SAUVER_SOUS, "x.gif", false, "This file holds the spare page.", {ERASED, NO_FILE}},
        {SAUVER_BROSSE, "x.gif", false, "This file holds the spare page.", {ERASED, NO_FILE}},
        {SAUVER_SOUS, "x.BAK", true, "Its backup holds the spare page.", {ERASED, NO_FILE}},
        {SAUVER_SOUS, "x.gif", true, "This file holds the spare page.", {REPLACED, IN_BACKUP}},
    };
    Remplacer_la_brosse({3, 4, 5, 6, 7, 8}, 2, 3);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.spare_file);
        Config.Copie_BAK = test.backup;
        Peindre_une_image();
        ASSERT_EQ(Sauver_sous(work_folder / test.spare_file, FORMAT_GIF), FICHIER_OK);
        // There and back, which shows the new name.
        Presser(SDLK_TAB);
        Presser(SDLK_TAB);
        Cliquer({3, 3});
        ASSERT_EQ(Sauver_sous(work_folder / "x.gif", FORMAT_GIF), FICHIER_OK);
        Presser(SDLK_TAB);
        ASSERT_EQ(Charger_depuis(work_folder / test.spare_file), FICHIER_OK);
        Presser(SDLK_TAB);
        Cliquer({7, 7});
        const Octets spare = Lire_fichier(test.spare_file);
        for (const char answer : {'n', 'y'}) {
            Presser(test.command);
            Filtrer(FORMAT_GIF);
            Remplir_champ(SELECTEUR_NOM, "x.gif");
            EXPECT_EQ(Texte_centre_dans_fenetre(20), test.first_line);
            EXPECT_EQ(Texte_centre_dans_fenetre(30), test.last_lines[0]);
            EXPECT_EQ(Texte_centre_dans_fenetre(40), test.last_lines[1]);
            Presser(answer);
            EXPECT_EQ(Lire_fichier(test.spare_file) == spare, answer == 'n');
            EXPECT_EQ(Brouillon_Image_modifiee(), answer == 'y');
        }
    }
}

struct APaletteFileInThePicturesOwnColours : SaveCommands {
    // The picture drawn and saved, then its palette saved and loaded again.
    void SetUp() override
    {
        SaveCommands::SetUp();
        Peindre_une_image();
        Presser(SAUVER_SOUS);
        Filtrer(FORMAT_GIF);
        Remplir_champ(SELECTEUR_NOM, "a.gif");
        Presser(SAUVER_SOUS);
        Filtrer(FORMAT_PAL);
        Remplir_champ(SELECTEUR_NOM, "x.pal");
        Choisir_le_fichier(CHARGER, "x.pal");
        ASSERT_EQ(Fenetre, 0) << "nothing to lose";
        ASSERT_EQ(Principal_Nom_fichier, "a.gif");
    }

    // What `save` writes over a.gif asks about the picture first, and once it is written Q asks
    // about the picture, which no file holds any more.
    void Sauver_par_dessus(const std::function<void()>& save)
    {
        const Octets picture = Lire_fichier("a.gif");
        for (const char answer : {'n', 'y'}) {
            save();
            EXPECT_EQ(Texte_centre_dans_fenetre(20), "This file holds the picture.");
            Presser(answer);
            EXPECT_EQ(Lire_fichier("a.gif") == picture, answer == 'n');
        }
        Presser('q');
        EXPECT_EQ(Titre_de_la_fenetre(), "Quit ?");
        EXPECT_FALSE(Brouillon_a_l_ecran) << "the question is about the picture";
        Presser(SDLK_ESCAPE);
        EXPECT_EQ(Statut_de_sortie(), std::nullopt);
    }
};

TEST_F(APaletteFileInThePicturesOwnColours, LeavesItInItsFileForTheSparePage)
{
    Presser(SDLK_TAB);
    Cliquer({3, 3});
    Sauver_par_dessus([] {
        Presser(SAUVER_SOUS);
        Filtrer(FORMAT_GIF);
        Remplir_champ(SELECTEUR_NOM, "a.gif");
    });
}

TEST_F(APaletteFileInThePicturesOwnColours, LeavesItInItsFileForTheBrush)
{
    Remplacer_la_brosse({3, 4, 5, 6, 7, 8}, 2, 3);
    Sauver_par_dessus([] {
        Presser(SAUVER_BROSSE);
        Filtrer(FORMAT_GIF);
        Remplir_champ(SELECTEUR_NOM, "a.gif");
    });
}

// Q, then "Save & quit" for each page.
TEST_F(SaveCommands, QuittingAsksBeforeOnePageIsSavedOverTheOther)
{
    // Both drawn under the name that they start with.
    Cliquer({1, 1});
    Presser(SDLK_TAB);
    Cliquer({5, 5});
    Presser(SDLK_TAB);
    Taper("qs");
    ASSERT_EQ(Titre_de_la_fenetre(), "Quit ?");
    const Octets picture = Lire_fichier(NOM_DE_FICHIER_INITIAL);
    Presser('s');
    EXPECT_EQ(Texte_centre_dans_fenetre(20), "This file holds the picture.");
    Presser('n');
    EXPECT_EQ(Statut_de_sortie(), std::nullopt);
    EXPECT_EQ(Fenetre, 0);
    EXPECT_EQ(Lire_fichier(NOM_DE_FICHIER_INITIAL), picture);

    // The picture saved over the file that the spare page came from.
    Config.Copie_BAK = true;
    Ecrire_fichier("x.gif", picture);
    ASSERT_EQ(Charger_depuis(work_folder / "x.gif"), FICHIER_OK);
    Presser(SDLK_TAB);
    Cliquer({9, 9});
    Presser(SAUVER_SOUS);
    Filtrer(FORMAT_GIF);
    Remplir_champ(SELECTEUR_NOM, "x.gif");
    Presser('y');
    const Octets drawing = Lire_fichier("x.gif");
    Taper("qs");
    EXPECT_EQ(Texte_centre_dans_fenetre(20), "This file holds the picture.");
    Presser('n');
    EXPECT_EQ(Statut_de_sortie(), std::nullopt);
    EXPECT_EQ(Lire_fichier("x.gif"), drawing);
}

// A hard link is a file of its own: the save replaces that name, and the picture's stays.
TEST_F(SaveCommands, APaletteSavedOverAnotherFileLeavesThePictureSaved)
{
    Peindre_une_image();
    ASSERT_EQ(Sauver_sous(work_folder / "own.gif", FORMAT_GIF), FICHIER_OK);
    const Octets picture = Lire_fichier("own.gif");
    Ecrire_texte("colours.pal", "old");
    fs::create_hard_link("own.gif", "hard.gif");
    for (const char* name : {"colours.pal", "hard.gif"}) {
        SCOPED_TRACE(name);
        Presser(SAUVER_SOUS);
        Filtrer(FORMAT_PAL);
        Remplir_champ(SELECTEUR_NOM, name);
        EXPECT_EQ(Texte_centre_dans_fenetre(20), "Erase old file ?");
        Presser('y');
        EXPECT_EQ(Lire_fichier(name).size(), 3U * NB_COULEURS);
        EXPECT_EQ(Lire_fichier("own.gif"), picture);
        EXPECT_FALSE(Principal_Image_modifiee());
    }
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
}

// Where case counts, two hard links whose names differ only in case are two entries, and a save
// over one leaves the other whole.
TEST_F(SaveCommands, AHardLinkInAnotherCaseLeavesTheSparePageInItsFile)
{
    Presser(SDLK_TAB);
    Peindre_une_image();
    ASSERT_EQ(Sauver_sous(work_folder / "b.pkm", FORMAT_PKM), FICHIER_OK);
    fs::create_hard_link("b.pkm", "B.PKM");
    const Octets spare = Lire_fichier("b.pkm");
    Presser(SDLK_TAB);
    Cliquer({3, 3});
    Presser(SAUVER_SOUS);
    Filtrer(FORMAT_PKM);
    Remplir_champ(SELECTEUR_NOM, "B.PKM");
    EXPECT_EQ(Texte_centre_dans_fenetre(20), "Erase old file ?");
    Presser('y');
    EXPECT_EQ(Lire_fichier("b.pkm"), spare);
    EXPECT_NE(Lire_fichier("B.PKM"), spare);
    EXPECT_FALSE(Brouillon_Image_modifiee());
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
}

TEST_F(SaveCommands, TheLongestNameIsRetypedAfterBackspaceLikeAnyOther)
{
    Principal_Nom_fichier = std::string(251, 'n') + ".pkm";
    Choisir_le_fichier(SAUVER_SOUS, "leaf");
    EXPECT_EQ(work_folder.Contenu(), Noms{"leaf.pkm"});
}

// Space, the left click key, opens the name field of the selector on "leaf". False when no field
// waits for a key.
bool Ouvrir_le_nom_par_la_touche_du_clic()
{
    Principal_Nom_fichier = "leaf";
    Presser(SAUVER_SOUS);
    Deplacer_souris(Centre_du_controle(SELECTEUR_NOM));
    Presser(SDLK_SPACE);
    return Attend_une_touche();
}

// The key is let go over another window, and SDL goes on repeating it once the mouse is back.
void Lacher_sur_une_autre_fenetre(u16 key)
{
    Sortir_la_souris();
    Lacher_ailleurs(key);
    Rentrer_la_souris(Centre_du_controle(SELECTEUR_NOM));
    Repeter(key, 4);
}

TEST_F(SaveCommands, TheClickKeyThatOpensTheNameTypesNothingWhileItIsHeld)
{
    ASSERT_TRUE(Ouvrir_le_nom_par_la_touche_du_clic());
    Envoyer(std::vector<SDL_Event>(8, Evenement_touche(SDLK_SPACE)));
    Presser('s');
    Lacher(SDLK_SPACE);
    Presser(SDLK_SPACE);
    Presser(SDLK_RETURN);
    EXPECT_EQ(work_folder.Contenu(), Noms{"leafs .pkm"}) << "once let go, it types";
}

TEST_F(SaveCommands, TheClickKeyThatOpensTheNameTypesOnceLetGoOverAnotherWindow)
{
    ASSERT_TRUE(Ouvrir_le_nom_par_la_touche_du_clic());
    Lacher_sur_une_autre_fenetre(SDLK_SPACE);
    Presser(SDLK_SPACE);

    // Nor does SDL's repeat of another key let go so delete the name.
    Taper("s");
    Presser(SDLK_BACKSPACE);
    Lacher_sur_une_autre_fenetre(SDLK_BACKSPACE);
    Presser(SDLK_RETURN);
    EXPECT_EQ(work_folder.Contenu(), Noms{"leaf .pkm"});
}

TEST_F(SaveCommands, AnOldFileIsReplacedOnlyAfterAYesAndMayLeaveABackup)
{
    Ecrire_texte("a.pkm", "old");
    fs::permissions("a.pkm", fs::perms::owner_read | fs::perms::owner_write);
    Peindre_une_image();
    const auto before = Etat_de_l_image();
    Config.Copie_BAK = true;
    Choisir_le_fichier(SAUVER_SOUS, "a");
    Presser('n');
    EXPECT_TRUE(before == Etat_de_l_image());
    EXPECT_EQ(work_folder.Contenu(), Noms{"a.pkm"});

    Choisir_le_fichier(SAUVER_SOUS, "a");
    Presser('y');
    EXPECT_EQ(Lire_texte("a.BAK"), "old");
    EXPECT_EQ(fs::status("a.BAK").permissions(), fs::status("a.pkm").permissions());

    const Octets first = Lire_fichier("a.pkm");
    Cliquer({5, 5});
    Cliquer_bouton(BOUTON_SAVE, SDL_BUTTON_RIGHT);
    Presser('y');
    EXPECT_EQ(Lire_fichier("a.BAK"), first);
    EXPECT_NE(Lire_fichier("a.pkm"), first);
    EXPECT_FALSE(Principal_Image_modifiee());
}

TEST_F(SaveCommands, AFullDiskLeavesTheOldFileUnderItsNameAndThePictureUnsaved)
{
    const Octets old(5000, 'o');
    Ecrire_fichier("a.pkm", old);
    Peindre_une_image();
    const auto before = Etat_de_l_image();
    const std::tuple<bool, u64, Noms> cases[] = {
        {false, 6000, {"a.pkm"}}, {true, 4000, {"a.pkm"}}, {true, 6000, {"a.pkm"}}};
    for (const auto& [backup, room, left] : cases) {
        Config.Copie_BAK = backup;
        Choisir_le_fichier(SAUVER_SOUS, "a");
        {
            const Disque_plein full(room);
            Presser('y');
        }
        EXPECT_EQ(Lire_fichier("a.pkm"), old);
        EXPECT_EQ(work_folder.Contenu(), left);
        EXPECT_TRUE(before == Etat_de_l_image());
    }
}

// The picture came from a.BAK, and a save over a.bmp that fails must not take its backup's place.
TEST_F(SaveCommands, ASaveThatFailsLeavesTheBackupAsItWas)
{
    const Octets old(3000, 'o');
    Config.Copie_BAK = true;
    for (const bool read_only : {true, false}) {
        SCOPED_TRACE(read_only ? "a read-only file" : "a full disk");
        Peindre_une_image();
        ASSERT_EQ(Sauver_sous(work_folder / "a.BAK", FORMAT_BMP), FICHIER_OK);
        ASSERT_EQ(Charger_depuis(work_folder / "a.BAK"), FICHIER_OK);
        const Octets picture = Lire_fichier("a.BAK");
        Ecrire_fichier("a.bmp", old);
        if (read_only)
            fs::permissions("a.bmp", fs::perms::owner_read);
        Choisir_le_fichier(SAUVER_SOUS, "a.bmp");
        ASSERT_EQ(Texte_centre_dans_fenetre(20), "Erase old file ?");
        {
            const Disque_plein full(read_only ? 1'000'000 : 6000);
            Presser('y');
        }
        EXPECT_EQ(Lire_fichier("a.BAK"), picture);
        EXPECT_EQ(Lire_fichier("a.bmp"), old);
        EXPECT_EQ(work_folder.Contenu(), (Noms{"a.BAK", "a.bmp"}));
        EXPECT_EQ(Principal_Nom_fichier, "a.BAK");
        fs::remove("a.bmp");
    }
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
}

// A backup name that reaches the picture's own file, through a link either way, would put the old
// picture back over the new one: no backup is made, and the save holds.
TEST_F(SaveCommands, NoBackupIsMadeUnderANameThatReachesThePicturesFile)
{
    Config.Copie_BAK = true;
    const std::pair<const char*, const char*> links[] = {{"a.BAK", "a.pkm"}, {"a.pkm", "a.BAK"}};
    for (const auto& [link, file] : links) {
        SCOPED_TRACE(std::string(link) + " leads to " + file);
        Peindre_une_image();
        ASSERT_EQ(Sauver_sous(work_folder / file, FORMAT_PKM), FICHIER_OK);
        fs::create_symlink(file, link);
        ASSERT_EQ(Charger_depuis(work_folder / "a.pkm"), FICHIER_OK);
        Cliquer({5, 5});
        const Octets drawing = Pixels_de_l_image();
        Presser(SAUVER);
        ASSERT_EQ(Texte_centre_dans_fenetre(20), "Erase old file ?");
        Presser('y');
        EXPECT_FALSE(Principal_Image_modifiee());
        EXPECT_TRUE(fs::is_symlink(link));
        ASSERT_EQ(Charger_depuis(work_folder / "a.pkm"), FICHIER_OK);
        EXPECT_EQ(Pixels_de_l_image(), drawing);
        fs::remove(link);
        fs::remove(file);
    }
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
}

// The comment belongs to the page, and goes back with the name when no file took them.
TEST_F(SaveCommands, ACommentTypedForASaveThatComesToNothingIsTakenBack)
{
    Peindre_une_image();
    Principal_Commentaire = "first";
    ASSERT_EQ(Sauver_sous(work_folder / "a.pkm", FORMAT_PKM), FICHIER_OK);
    for (const bool read_only : {false, true}) {
        SCOPED_TRACE(read_only ? "a read-only file" : "declined");
        if (read_only)
            fs::permissions("a.pkm", fs::perms::owner_read);
        const auto before = Etat_de_l_image();
        Presser(SAUVER_SOUS);
        Remplir_champ(SELECTEUR_COMMENTAIRE, "second");
        Remplir_champ(SELECTEUR_NOM, "a");
        ASSERT_EQ(Texte_centre_dans_fenetre(20), "Erase old file ?");
        Presser(read_only ? 'y' : 'n');
        EXPECT_TRUE(before == Etat_de_l_image());
        EXPECT_EQ(Principal_Commentaire, "first");
    }
}

TEST_F(SaveCommands, NothingIsSavedWhenTheBackupCannotBeMade)
{
    Ecrire_texte("NO_NAME.PKM", "old");
    fs::create_directory("NO_NAME.BAK");
    Config.Copie_BAK = true;
    Presser(SAUVER);
    Presser('y');
    EXPECT_EQ(Lire_texte("NO_NAME.PKM"), "old");
}

TEST_F(SaveCommands, TheLetterOfAnScxNameIsChosenBeforeLookingForAnOldFile)
{
    Ecrire_texte("a.scF", "old");
    Presser(SAUVER_SOUS);
    Filtrer(FORMAT_SCX);
    Remplir_champ(SELECTEUR_NOM, "a");
    EXPECT_EQ(Titre_de_la_fenetre(), "Confirmation");
}

// A picture counts as saved when its file would give it back whole: its size, its pixels, and the
// colours of what it uses. PI1 and PC1 hold a 320 x 200 screen in colours 0 to 15 of four bits a
// component; a CEL holds no palette, so it comes back in the colours that the program starts with.
TEST_F(SaveCommands, APictureThatItsFileWouldNotGiveBackStaysUnsaved)
{
    struct Case {
        int format;
        int width;
        int height;
        u8 corner;         // the colour of the bottom right pixel
        Fiche_couleur ink; // for that colour, when it is not its default
        bool saved;
    };
    const Fiche_couleur grey = {32, 36, 40};
    const Fiche_couleur odd = {32, 36, 41};
    const Case cases[] = {
        {FORMAT_PC1, 321, 200, 15, grey, false}, {FORMAT_PC1, 320, 200, 255, grey, false},
        {FORMAT_PC1, 100, 50, 15, grey, false},  {FORMAT_PI1, 400, 300, 15, grey, false},
        {FORMAT_PI1, 320, 201, 15, grey, false}, {FORMAT_PI1, 320, 200, 16, grey, false},
        {FORMAT_PI1, 320, 200, 15, odd, false},  {FORMAT_PI1, 320, 200, 15, {}, false},
        {FORMAT_CEL, 20, 10, 200, grey, false},  {FORMAT_CEL, 20, 10, 15, odd, false},
        {FORMAT_CEL, 20, 10, 200, {}, true},     {FORMAT_PC1, 320, 200, 15, grey, true},
        {FORMAT_PI1, 320, 200, 15, grey, true},
    };
    int name = 0;
    for (const Case& test : cases) {
        Nouvelle_image(test.width, test.height, [&](int x, int y) {
            return x == test.width - 1 && y == test.height - 1 ? test.corner : 0;
        });
        Principal_Palette = Palette_defaut;
        // Colour 0 is black, which four bits keep.
        if (test.ink != Fiche_couleur{})
            Principal_Palette[test.corner] = test.ink;
        Principal_Palette[100] = odd; // used by no case
        Tout_reafficher();
        Cliquer({1, 1});
        Presser(SAUVER_SOUS);
        Filtrer(test.format);
        Remplir_champ(SELECTEUR_NOM, std::to_string(++name));
        ASSERT_EQ(Fenetre, 0);
        EXPECT_EQ(Principal_Image_modifiee(), !test.saved) << name;
        if (!test.saved) {
            Presser('q');
            ASSERT_EQ(Titre_de_la_fenetre(), "Quit ?") << name;
            Presser(SDLK_ESCAPE);
        }
    }
    EXPECT_EQ(Principal_Nom_fichier, std::to_string(name) + ".pi1");
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
}

TEST_F(SaveCommands, APictureLoadedFromAFormatThatCutsIsSavedBackWhole)
{
    for (const int format : {FORMAT_PI1, FORMAT_PC1, FORMAT_CEL}) {
        SCOPED_TRACE(format);
        Nouvelle_image(320, 200, [](int x, int y) { return (x + y) % 16; });
        Principal_Palette = Palette_defaut;
        Tout_reafficher();
        const std::string path =
            work_folder / ("a." + std::string(Fiche_du_format(format).Format_Extension));
        ASSERT_EQ(Sauver_sous(path, format), FICHIER_OK);
        ASSERT_EQ(Charger_depuis(path), FICHIER_OK);
        Cliquer({1, 1});
        Presser(SAUVER);
        Presser('y');
        EXPECT_FALSE(Principal_Image_modifiee());
    }
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
}

// A CEL holds no colours, and a load keeps the page's. Whether loaded or saved, it holds the page
// only when a program just started would load it in the page's colours.
TEST_F(SaveCommands, ACelHoldsAPageByOneRuleOnceLoadedAndOnceSaved)
{
    Nouvelle_image(20, 10, [](int x, int) { return x; });
    Principal_Palette = Palette_defaut;
    ASSERT_EQ(Sauver_sous(work_folder / "a.cel", FORMAT_CEL), FICHIER_OK);
    const Octets cel = Lire_fichier("a.cel");
    Nouvelle_image(5, 5);
    Principal_Palette[3] = {32, 36, 40}; // a colour that the cell uses
    Tout_reafficher();
    Choisir_le_fichier(CHARGER, "a.cel");
    for (const char* step : {"loaded", "saved back"}) {
        SCOPED_TRACE(step);
        Presser('q');
        ASSERT_EQ(Titre_de_la_fenetre(), "Quit ?");
        Presser(SDLK_ESCAPE);
        Presser(SAUVER);
        Presser('y');
        EXPECT_EQ(Lire_fichier("a.cel"), cel);
    }

    Principal_Palette = Palette_defaut;
    Tout_reafficher();
    Choisir_le_fichier(CHARGER, "a.cel");
    Presser('y');
    ASSERT_EQ(Fenetre, 0);
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
}

TEST_F(SaveCommands, SavingThePaletteNeitherRenamesThePictureNorSetsTheNextSavesFormat)
{
    Peindre_une_image();
    const auto before = Etat_de_l_image();
    Presser(SAUVER_SOUS);
    Filtrer(FORMAT_PAL);
    Remplir_champ(SELECTEUR_NOM, "colours");
    EXPECT_EQ(work_folder.Contenu(), Noms{"colours.pal"});
    EXPECT_TRUE(before == Etat_de_l_image());

    Presser(SAUVER_SOUS);
    Presser(SDLK_RETURN);
    EXPECT_TRUE(Lire_texte("NO_NAME.PKM").starts_with("PKM"));
}

} // namespace
