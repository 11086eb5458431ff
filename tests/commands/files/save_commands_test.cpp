#include "core/state/brush.hpp"
#include "core/state/config.hpp"
#include "drawing/brush.hpp"
#include "support/file_selector.hpp"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

using SaveCommands = Scenario;

// Its file takes some ten thousand bytes.
void Peindre_une_image()
{
    Nouvelle_image(100, 100, [](int x, int y) { return x + y; });
    Cliquer({1, 1});
}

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
    EXPECT_FALSE(Principal_Image_modifiee);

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
        Peindre_une_image();
        ASSERT_EQ(Sauver_sous(work_folder / "spare.gif", FORMAT_GIF), FICHIER_OK);
        Presser(SDLK_TAB);
        Nouvelle_image(10, 10);
        ASSERT_EQ(Sauver_sous(work_folder / "other.gif", FORMAT_GIF), FICHIER_OK);
        ASSERT_FALSE(Brouillon_Image_modifiee);
        Presser(SAUVER_SOUS);
        Filtrer(format);
        Remplir_champ(SELECTEUR_NOM, name);
        Presser('y');
        EXPECT_TRUE(Brouillon_Image_modifiee);
        Presser('q');
        ASSERT_EQ(Titre_de_la_fenetre(), "Quit ?") << "on the spare page";
        Presser(SDLK_ESCAPE);
    }
}

TEST_F(SaveCommands, APaletteSavedOverAnotherFileLeavesThePictureSaved)
{
    Peindre_une_image();
    ASSERT_EQ(Sauver_sous(work_folder / "own.gif", FORMAT_GIF), FICHIER_OK);
    Ecrire_texte("colours.pal", "old");
    Presser(SAUVER_SOUS);
    Filtrer(FORMAT_PAL);
    Remplir_champ(SELECTEUR_NOM, "colours.pal");
    Presser('y');
    EXPECT_EQ(Lire_fichier("colours.pal").size(), 3U * NB_COULEURS);
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
}

TEST_F(SaveCommands, TheLongestNameIsRetypedAfterBackspaceLikeAnyOther)
{
    Principal_Nom_fichier = std::string(251, 'n') + ".pkm";
    Choisir_le_fichier(SAUVER_SOUS, "leaf");
    EXPECT_EQ(work_folder.Contenu(), Noms{"leaf.pkm"});
}

TEST_F(SaveCommands, TheClickKeyThatOpensTheNameTypesNothingWhileItIsHeld)
{
    Principal_Nom_fichier = "leaf";
    Presser(SAUVER_SOUS);
    Deplacer_souris(Centre_du_controle(SELECTEUR_NOM));
    Presser(SDLK_SPACE);
    ASSERT_TRUE(Attend_une_touche());
    Envoyer(std::vector<SDL_Event>(8, Evenement_touche(SDLK_SPACE)));
    Presser('s');
    Lacher(SDLK_SPACE);
    Presser(SDLK_SPACE);
    Presser(SDLK_RETURN);
    EXPECT_EQ(work_folder.Contenu(), Noms{"leafs .pkm"}) << "once let go, it types";
}

TEST_F(SaveCommands, TheClickKeyThatOpensTheNameTypesOnceLetGoOverAnotherWindow)
{
    Principal_Nom_fichier = "leaf";
    Presser(SAUVER_SOUS);
    Deplacer_souris(Centre_du_controle(SELECTEUR_NOM));
    Presser(SDLK_SPACE);
    ASSERT_TRUE(Attend_une_touche());
    Sortir_la_souris();
    Lacher_ailleurs(SDLK_SPACE);
    Rentrer_la_souris(Centre_du_controle(SELECTEUR_NOM));
    Repeter(SDLK_SPACE, 4);
    Presser(SDLK_SPACE);

    // Nor does SDL's repeat of another key let go so delete the name.
    Taper("s");
    Presser(SDLK_BACKSPACE);
    Sortir_la_souris();
    Lacher_ailleurs(SDLK_BACKSPACE);
    Rentrer_la_souris(Centre_du_controle(SELECTEUR_NOM));
    Repeter(SDLK_BACKSPACE, 4);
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
    EXPECT_FALSE(Principal_Image_modifiee);
}

TEST_F(SaveCommands, AFullDiskLeavesTheOldFileUnderItsNameAndThePictureUnsaved)
{
    const Octets old(5000, 'o');
    Ecrire_fichier("a.pkm", old);
    Peindre_une_image();
    const auto before = Etat_de_l_image();
    const std::tuple<bool, u64, Noms> cases[] = {
        {false, 6000, {"a.pkm"}}, {true, 4000, {"a.pkm"}}, {true, 6000, {"a.BAK", "a.pkm"}}};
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

// A PI1 or PC1 file holds the top left 320 x 200 pixels in colours 0 to 15. Beyond that it is no
// copy of the picture, so quitting or loading over it must still ask.
TEST_F(SaveCommands, APictureThatAPi1OrPc1FileCutsStaysUnsaved)
{
    struct Case {
        int format;
        int width;
        int height;
        u8 corner; // the colour of the bottom right pixel
        bool saved;
    };
    const Case cases[] = {
        {FORMAT_PC1, 321, 200, 15, false}, {FORMAT_PC1, 320, 200, 255, false},
        {FORMAT_PC1, 100, 50, 15, true},   {FORMAT_PI1, 400, 300, 15, false},
        {FORMAT_PI1, 320, 201, 15, false}, {FORMAT_PI1, 320, 200, 16, false},
        {FORMAT_PI1, 320, 200, 15, true},
    };
    int name = 0;
    for (const Case& test : cases) {
        Nouvelle_image(test.width, test.height, [&](int x, int y) {
            return x == test.width - 1 && y == test.height - 1 ? test.corner : 0;
        });
        Cliquer({1, 1});
        Presser(SAUVER_SOUS);
        Filtrer(test.format);
        Remplir_champ(SELECTEUR_NOM, std::to_string(++name));
        ASSERT_EQ(Fenetre, 0);
        EXPECT_EQ(Principal_Image_modifiee, !test.saved) << name;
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
