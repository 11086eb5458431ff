/*
 * Plays the file selector as a user would, with mouse, keys and typed names, and checks it through
 * the text and pixels on the screen as well as the files on disk. The fixture fills a work folder,
 * and the helpers turn window coordinates into clicks or readings. The quick search, the bar, the
 * name field and the delayed preview all act on one another, so most scenarios depend on the order
 * of their steps. The selector's directory, format and bar position are globals that outlive the
 * window, and several tests set them before opening it.
 */
#include "core/screen/drivers.hpp"
#include "core/screen/surface.hpp"
#include "core/state/brush.hpp"
#include "core/state/config.hpp"
#include "core/state/interface_colours.hpp"
#include "core/ui/toolbar.hpp"
#include "support/file_selector.hpp"

#include <SDL.h>
#include <filesystem>
#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;

constexpr int DELAI_DE_PREVIEW = 500; // ms, a little over the default setting

class FileSelector : public Scenario {
protected:
    // Unfiltered, the list is "..", art, apple.pkm, apricot.pkm and notes, in rows 0 to 4. The two
    // pictures share the start "ap" for the quick search, and their different colours tell which
    // one was previewed or loaded.
    FileSelector()
    {
        fs::create_directories(work_folder / "art/old");
        Ecrire_fichier(work_folder / "apple.pkm", Petit_PKM(40));
        Ecrire_fichier(work_folder / "apricot.pkm", Petit_PKM(50));
        Ecrire_texte(work_folder / "notes", "no picture");
    }
};

// The field is read from the screen and cut at the first space, so this works for names without
// spaces.
std::string Nom_affiche()
{
    const std::string field = Texte_dans_fenetre(85, 90, 27);
    return field.substr(0, field.find(' '));
}

// Rows are 8 units high and their text starts at 103, so 107 falls in the middle of row 0.
void Cliquer_ligne(int row)
{
    Cliquer(Dans_fenetre(20, 107 + 8 * row));
}

// The first pixel of the preview box has the colour of the picture's corner, or CM_Clair when the
// box is empty.
u8 Coin_de_la_preview()
{
    const Point corner = Dans_fenetre(180, 102);
    return Lit_pixel(corner.X, corner.Y);
}

TEST_F(FileSelector, BrowsesByMouseKeysAndDrives)
{
    Cliquer_bouton(BOUTON_LOAD);
    EXPECT_EQ(Titre_de_la_fenetre(), "Load picture");
    EXPECT_EQ(Texte_dans_fenetre(9, 119, 12), "apple   .pkm");
    // The first click moves the bar to art, and the second, on the bar itself, enters it.
    Cliquer_ligne(1);
    Cliquer_ligne(1);
    EXPECT_EQ(Principal_Repertoire_courant, work_folder / "art");
    EXPECT_EQ(Nom_affiche(), "..");
    Presser(SDLK_BACKSPACE);
    EXPECT_EQ(Nom_affiche(), "art");

    Cliquer_controle(SELECTEUR_PREMIER_LECTEUR);
    EXPECT_EQ(Texte_dans_fenetre(7, 43, 3), "/  ");
    Cliquer_controle(SELECTEUR_PREMIER_LECTEUR + 1);
    // Row 9 lies below the last entry, so the click goes to that entry, notes. The filter then
    // removes it, leaving apricot.pkm last in row 3.
    Cliquer_ligne(9);
    EXPECT_EQ(Nom_affiche(), "notes");
    Filtrer(FORMAT_PKM);
    EXPECT_EQ(Texte_dans_fenetre(83, 65, 3), "pkm");
    Presser(SDLK_END);
    Cliquer_ligne(3);
    EXPECT_EQ(Compter_pixels(50), 6);
    EXPECT_FALSE(Bouton[BOUTON_LOAD].Enfonce);
}

TEST_F(FileSelector, AnotherFilterLeavesTheNameInTheFieldAndTheBarOnIt)
{
    Presser(CHARGER);
    Taper("apr");
    Filtrer(FORMAT_PKM);
    EXPECT_EQ(Nom_affiche(), "apricot.pkm");
    Patienter(DELAI_DE_PREVIEW);
    EXPECT_EQ(Coin_de_la_preview(), 50);
    Presser(SDLK_RETURN);
    EXPECT_EQ(Compter_pixels(50), 6);

    // The new list does not hold the name, whose file is still the one to be written.
    Principal_Nom_fichier = "hills.gif";
    Presser(SAUVER_SOUS);
    Filtrer(FORMAT_GIF);
    EXPECT_EQ(Nom_affiche(), "hills.gif");
    EXPECT_EQ(Texte_dans_fenetre(9, 103, 12), "..          ");
    // Return acts on the name in the field, not on the ".." at the head of the list.
    Presser(SDLK_RETURN);
    EXPECT_EQ(Titre_de_la_fenetre(), "");
    EXPECT_TRUE(Lire_texte("hills.gif").starts_with("GIF"));
}

TEST_F(FileSelector, TypingFindsAnEntryAndAMoveStartsTheSearchAgain)
{
    Presser(CHARGER);
    // No entry starts with z, so the letter must not stay in the search, or the A and P after it
    // would find nothing.
    Taper("zAP");
    EXPECT_EQ(Nom_affiche(), "apple.pkm");
    Taper("r");
    EXPECT_EQ(Nom_affiche(), "apricot.pkm");
    // The move empties the search. If "APr" were kept, the n would only lengthen it and the bar
    // would stay on apricot.pkm.
    Presser(SDLK_UP);
    Taper("n");
    EXPECT_EQ(Nom_affiche(), "notes");
}

TEST_F(FileSelector, TheNameTypedCaseIncludedIsTheFileReplaced)
{
    // The two names differ only in case, which needs a file system that tells them apart. The
    // search, the question and the save must all settle on the lower one.
    Ecrire_texte("Case.gif", "upper");
    Ecrire_texte("case.gif", "lower");
    Principal_Format_fichier = FORMAT_GIF;
    Presser(SAUVER_SOUS);
    Taper("case.gif");
    EXPECT_EQ(Nom_affiche(), "case.gif");
    Presser(SDLK_RETURN);
    Presser('y');
    EXPECT_TRUE(Lire_texte("Case.gif") == "upper") << "Case.gif was replaced";
    EXPECT_TRUE(Lire_texte("case.gif").starts_with("GIF"));
}

TEST_F(FileSelector, AKeptPositionIsBroughtInsideADirectoryThatHasShrunk)
{
    for (int number = 10; number < 40; ++number)
        Ecrire_texte(work_folder / "art/old/" + std::to_string(number), "");
    Principal_Repertoire_courant = work_folder / "art/old";
    Presser(CHARGER);
    Cliquer_bref(Dans_fenetre(115, 178));
    EXPECT_EQ(Nom_affiche(), "10");
    Presser(SDLK_END);
    Presser(SDLK_ESCAPE);

    // The selector has made art/old the current directory, so plain names reach its files. Of the
    // thirty only 10 and 11 remain, and the position kept from the end of the long list must come
    // back to the last entry.
    for (int number = 12; number < 40; ++number)
        fs::remove(std::to_string(number));
    Presser(CHARGER);
    EXPECT_EQ(Nom_affiche(), "11");
    Presser(SDLK_ESCAPE);

    // With the directory itself gone, the selector opens on the root.
    fs::remove_all(work_folder / "art");
    Presser(CHARGER);
    EXPECT_EQ(Principal_Repertoire_courant, "/");
}

TEST_F(FileSelector, APreviewComesAfterAPauseAndChangesNothing)
{
    Octets cut = Petit_PKM(60);
    // The sizes must go down: resize would pad a file already cut to 785 bytes with zeros.
    for (const auto& [name, size] : {std::pair("cut.pkm", cut.size() - 2), {"cut_more.pkm", 785}}) {
        cut.resize(size);
        Ecrire_fichier(work_folder / name, cut);
    }
    Cliquer({1, 1});
    Principal_Commentaire = "mine";
    Principal_Format_fichier = FORMAT_GIF;
    const auto before = std::tuple(Etat_de_l_image(), Brosse);

    for (const u16 command : {CHARGER, CHARGER_BROSSE, SAUVER_SOUS}) {
        // The format is set again in each round because the selector works on this global, and
        // notes must stay out of the list for the moves down to meet the expected names.
        Principal_Format = FORMAT_PKM;
        Presser(command);
        Taper("app");
        EXPECT_EQ(Coin_de_la_preview(), CM_Clair);
        Patienter(DELAI_DE_PREVIEW);
        EXPECT_EQ(Coin_de_la_preview(), 40);
        EXPECT_EQ(Texte_dans_fenetre(226, 55, 9), "   3x   2");
        // A file about to be loaded shows its own comment, but when saving the field holds the
        // comment of the picture to be written, which a preview must not replace.
        EXPECT_EQ(Texte_dans_fenetre(46, 188, 4), command == SAUVER_SOUS ? "mine" : "hi  ");
        for (const char* name : {"apricot.pkm", "cut.pkm", "cut_more.pkm"}) {
            Presser(SDLK_DOWN);
            Patienter(DELAI_DE_PREVIEW);
            EXPECT_EQ(Nom_affiche(), name);
        }
        EXPECT_EQ(Coin_de_la_preview(), CM_Clair);
        // The window is left just after one more preview, so that cancelling has something to put
        // back.
        Presser(SDLK_UP);
        Patienter(DELAI_DE_PREVIEW);
        Presser(SDLK_ESCAPE);
        EXPECT_TRUE(before == std::tuple(Etat_de_l_image(), Brosse));
    }
}

TEST_F(FileSelector, ATrueColourFileIsPreviewedRoughlyAndLoadedInItsOwnColours)
{
    // A BMP of one orange pixel and one blue.
    Octets file = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40,
                   0,   0,   0,  2, 0, 0, 0, 1, 0, 0, 0,  1, 0, 24};
    // The rest of the 54-byte header is zero. The pixels follow as blue, green, red, with two
    // bytes to fill the row up to a multiple of four.
    file.resize(54);
    file.insert(file.end(), {0, 128, 255, 200, 0, 0, 0, 0});
    Ecrire_fichier(work_folder / "photo.bmp", file);
    // Palette components go up to 63, so the file's bytes are divided by four: 255 gives 63, 128
    // gives 32 and 200 gives 50.
    const Fiche_couleur orange = {63, 32, 0};
    const Fiche_couleur blue = {0, 0, 50};

    for (const u16 command : {CHARGER, CHARGER_BROSSE}) {
        const Fiche_palette before = Principal_Palette;
        Presser(command);
        Presser(SDLK_END);
        Patienter(DELAI_DE_PREVIEW);
        // The preview uses fixed colours with three bits of red, three of green and two of blue:
        // orange (255, 128, 0) gives 7, 4 and 0.
        EXPECT_EQ(Coin_de_la_preview(), 0b111'100'00);
        EXPECT_EQ(Texte_dans_fenetre(274, 72, 3), "bmp");
        EXPECT_EQ(Principal_Palette, before);
        Presser(SDLK_RETURN);
        if (command == CHARGER_BROSSE)
            Presser('y');
        const Octets pixels = command == CHARGER ? Pixels_de_l_image() : Brosse;
        ASSERT_EQ(pixels.size(), 2U);
        // The colours are looked up through the pixels, as the load is free to choose which
        // palette entries they take.
        EXPECT_EQ(Principal_Palette[pixels[0]], orange);
        EXPECT_EQ(Principal_Palette[pixels[1]], blue);
    }
}

TEST_F(FileSelector, ALargePictureIsShrunkToTheBoxAndAPaletteIsShownAsAGrid)
{
    const auto shown_at = [](Point offset) {
        const Point pixel = Dans_fenetre(180, 102) + offset;
        return Lit_pixel(pixel.X, pixel.Y);
    };
    // Four quarters are coloured 40 to 43. The last pixel shown must be 43, from the bottom right
    // one, which proves that the whole picture was covered. One line in three of 100 makes 34
    // lines; maximised, the height keeps its 100.
    Nouvelle_image(732, 100, [](int x, int y) { return 40 + x / 366 + y / 50 * 2; });
    ASSERT_EQ(Sauver_sous(work_folder / "wide.gif", FORMAT_GIF), FICHIER_OK);
    ASSERT_EQ(Sauver_sous(work_folder / "zinc.pal", FORMAT_PAL), FICHIER_OK);
    Presser(CHARGER);
    // The box is 244 x 164 pixels: the width needs one pixel in three, the height none left out.
    for (const auto& [maximised, height] : {std::pair(false, 34), {true, 100}}) {
        Config.Maximiser_preview = maximised;
        Presser(SDLK_END);
        Presser(SDLK_UP);
        Patienter(DELAI_DE_PREVIEW);
        EXPECT_EQ(shown_at({243, height - 1}), 43);
        EXPECT_EQ(shown_at({243, height}), CM_Clair);
    }
    Presser(SDLK_END);
    Patienter(DELAI_DE_PREVIEW);
    // The grid runs down columns of 16 colours, each cell 7 units wide and 5 high with two pixels
    // to a unit. Column 3, row 5 is therefore colour 53.
    EXPECT_EQ(shown_at({2 * (6 + 3 * 7), 2 * (1 + 5 * 5)}), 3 * 16 + 5);
}

TEST_F(FileSelector, TheInterfaceStaysReadableWhenAFailureFollowsAPreview)
{
    // The second drive button leads to the home directory, which cannot be found without HOME. The
    // failure comes while the preview's palette is in use, and the interface's black must still be
    // dark afterwards.
    unsetenv("HOME");
    Presser(CHARGER);
    Taper("app");
    Patienter(DELAI_DE_PREVIEW);
    Cliquer_controle(SELECTEUR_PREMIER_LECTEUR + 1);
    EXPECT_EQ(Principal_Repertoire_courant, work_folder.Chemin());
    const SDL_Color black = Ecran_SDL->format->palette->colors[CM_Noir];
    EXPECT_LT(black.r + black.g + black.b, 60);
}

TEST_F(FileSelector, AFolderThatCannotBeOpenedFlashesAndLeavesTheListAsItWas)
{
    // Takes in all that a failed entry could disturb: the ten rows shown, the directory, the bar
    // and the name.
    const auto shown = [] {
        std::string rows;
        for (int row = 0; row < 10; ++row)
            rows += Texte_dans_fenetre(9, 103 + 8 * row, 12);
        return std::tuple(rows, Principal_Repertoire_courant, Principal_File_list_Position,
                          Principal_File_list_Decalage, Nom_affiche());
    };
    Presser(CHARGER);
    Presser(SDLK_DOWN);
    // Entered by Return, by a click on the bar, and by Backspace on the way up.
    const std::tuple<std::string, Dossier_interdit::Refus, u16> cases[] = {
        {"art", Dossier_interdit::ENTRER, SDLK_RETURN},
        {"art", Dossier_interdit::LISTER, 0},
        {"..", Dossier_interdit::LISTER, SDLK_BACKSPACE}};
    for (const auto& [folder, refused, key] : cases) {
        SCOPED_TRACE(folder + " by key " + std::to_string(key));
        const auto before = shown();
        testing::internal::CaptureStdout();
        {
            // The refusal is limited to this block, so that the folder opens again for the next
            // case and for the last Return. Key 0 stands for a click on the bar's row.
            const Dossier_interdit closed(work_folder / folder, refused);
            if (key == 0)
                Cliquer_ligne(Principal_File_list_Decalage);
            else
                Presser(key);
        }
        EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("Code 0\n"));
        EXPECT_TRUE(before == shown());
        EXPECT_EQ(Titre_de_la_fenetre(), "Load picture");
    }
    Presser(SDLK_RETURN);
    EXPECT_EQ(Principal_Repertoire_courant, work_folder / "art");
}

TEST_F(FileSelector, DeletesAfterAYesThatGoesNoFurther)
{
    // This name starts with y: if the y of the answer also reached the quick search, the bar would
    // jump here instead of resting on the entry after the deleted one.
    Ecrire_texte(work_folder / "year", "");
    Presser(CHARGER);
    Taper("app");
    Presser(SDLK_DELETE);
    EXPECT_EQ(Texte_dans_fenetre(127, 128, 6), "file ?");
    Presser(SDLK_ESCAPE);
    Presser(SDLK_DELETE);
    Presser('n');
    EXPECT_EQ(Nom_affiche(), "apple.pkm");
    Presser(SDLK_DELETE);
    Presser('y');
    EXPECT_EQ(Nom_affiche(), "apricot.pkm");

    // The directory art still holds old, so it survives the yes. Inside it, old is empty and does
    // go.
    Taper("art");
    Presser(SDLK_DELETE);
    Presser('y');
    EXPECT_EQ(work_folder.Contenu(), (Noms{"apricot.pkm", "art", "notes", "year"}));
    Presser(SDLK_RETURN);
    Presser(SDLK_DOWN);
    Presser(SDLK_DELETE);
    Presser('y');
    EXPECT_TRUE(fs::is_empty(work_folder / "art"));
}

TEST_F(FileSelector, NothingIsDeletedOrConfirmedWhileTheNameAndTheBarDisagree)
{
    Principal_Nom_fichier = "apricot.pkm";
    Principal_Format = FORMAT_PKM;
    // Row 2 is apple.pkm while the field says apricot.pkm. Delete must remove neither file.
    Principal_File_list_Decalage = 2;
    Presser(SAUVER_SOUS);
    EXPECT_EQ(Nom_affiche(), "apricot.pkm");
    Presser(SDLK_DELETE);
    Presser('y');
    EXPECT_EQ(work_folder.Contenu().size(), 4U);

    // A click on the bar's row would normally confirm. Here it just brings the name into line with
    // the bar, and the window stays open.
    Cliquer_ligne(2);
    EXPECT_EQ(Titre_de_la_fenetre(), "Save picture");
    EXPECT_EQ(Nom_affiche(), "apple.pkm");
}

TEST_F(FileSelector, ATapOfTheClickKeyOnTheFormatArrowPressesNothingAfterIt)
{
    Principal_Nom_fichier = "apple.pkm";
    Principal_Format = FORMAT_PKM;
    Presser(SAUVER_SOUS);
    Deplacer_souris(Dans_fenetre(17, 76));
    Frapper(SDLK_SPACE);
    Tenir(1500);
    EXPECT_EQ(Principal_Format, FORMAT_PKM + 1);

    // The pointer now rests on the button that confirms. Had the click key still counted as down,
    // apple.pkm would have been in danger of being replaced.
    Deplacer_souris(Centre_du_controle(SELECTEUR_VALIDER));
    Tenir(500);
    EXPECT_EQ(Titre_de_la_fenetre(), "Save picture");
    EXPECT_EQ(Lire_fichier("apple.pkm"), Petit_PKM(40));
}

TEST_F(FileSelector, CancelTakesBackTheComment)
{
    Presser(SAUVER_SOUS);
    Remplir_champ(SELECTEUR_COMMENTAIRE, "second thoughts");
    Presser(SDLK_ESCAPE);
    EXPECT_EQ(Principal_Commentaire, "");
}

} // namespace
