/*
 * Runs the whole program on a folder of good, damaged and oversized files and checks what loading,
 * reloading and loading a brush do to the picture, its name, its palette and the undo pages. Files
 * are written and settings made before the program is started, which each test does itself with
 * its own arguments. The recurring check is a snapshot of the state compared before and after, so
 * that a refused or failed load proves to have changed nothing. The pixel painted by a click,
 * colour 15, marks the unsaved work that must survive.
 */
#include "core/screen/cursor_pair.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/brush.hpp"
#include "core/state/config.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/operation.hpp"
#include "core/state/screen.hpp"
#include "core/state/view.hpp"
#include "core/ui/display_switch.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/brush.hpp"
#include "support/file_selector.hpp"

namespace {

constexpr Fiche_couleur GRIS = {20, 20, 20};

class LoadCommands : public Scenario_manuel {
protected:
    LoadCommands()
    {
        Octets file = Petit_PKM(7);
        Ecrire_fichier(work_folder / "good.pkm", file);
        // Two bytes less cost two of the six pixels, and the file still loads with the other four.
        Ecrire_fichier(work_folder / "cut.pkm", {file.begin(), file.end() - 2});
        file[7] = file[9] = 0x70; // the high bytes of the width and the height
        Ecrire_fichier(work_folder / "huge.pkm", file);
        // 768 bytes are 256 colours of three components.
        Ecrire_fichier(work_folder / "grey.pal", Octets(768, GRIS.Rouge));
        // Ten palettes of 16 colours, each (0, 20, 20).
        Ecrire_fichier(work_folder / "teal.kcf", Octets(320, 5));
        // A whole palette of 24-bit colours announced, and a tenth of it there.
        Octets cut_palette = {'K', 'i', 'S', 'S', 0x10, 24, 0, 0, 0, 1, 1, 0};
        // The header takes 32 bytes. The whole palette would need 256 * 3 = 768 more, and 76
        // follow.
        cut_palette.resize(32);
        cut_palette.insert(cut_palette.end(), 76, 9);
        Ecrire_fichier(work_folder / "cut.kcf", cut_palette);
        Ecrire_texte(work_folder / "notes.txt", "no picture");
    }
};

TEST_F(LoadCommands, UnsavedChangesAreAskedAboutAndStayOneUndoAwayUnderTheirOwnName)
{
    Demarrer();
    Cliquer({1, 1});
    const auto before = Etat_de_l_image();
    Choisir_le_fichier(CHARGER, "good.pkm");
    Presser('n');
    EXPECT_TRUE(before == Etat_de_l_image());

    for (const auto& [name, pixels] : {std::pair("good.pkm", 6), {"cut.pkm", 4}}) {
        Choisir_le_fichier(CHARGER, name);
        Presser('y');
        EXPECT_EQ(Compter_pixels(7), pixels);
        EXPECT_EQ(Principal_Nom_fichier, name);
        EXPECT_FALSE(Principal_Image_modifiee());
        Presser('u');
        // Undoing brings the modified picture back, so the second file meets the same question.
        // The name and the comment are joined to check at once that the comment is empty.
        EXPECT_EQ(Compter_pixels(15), 1);
        EXPECT_EQ(Principal_Nom_fichier + Principal_Commentaire, "NO_NAME.PKM");
    }
}

TEST_F(LoadCommands, AFailedLoadHasNoEffect)
{
    Demarrer();
    Cliquer({1, 1});
    Remplacer_la_brosse({1, 2}, 2, 1);
    // The brush is part of the snapshot because the same files are tried both as pictures and as
    // brushes.
    const auto state = [] {
        return std::tuple(Etat_de_l_image(), Brosse, Brosse_Largeur, Brosse_Nom_fichier);
    };
    const auto before = state();
    for (const u16 command : {CHARGER, CHARGER_BROSSE}) {
        for (const std::string name : {"notes.txt", "missing.pkm", "huge.pkm", "cut.kcf"}) {
            Choisir_le_fichier(command, name);
            Presser('y');
            // The huge size is refused with a message that must be closed before the next command;
            // the other files fail without one.
            if (name == "huge.pkm") {
                EXPECT_EQ(Titre_de_la_fenetre(), "Not enough memory!");
                Presser(SDLK_RETURN);
            }
            EXPECT_TRUE(before == state()) << name;
        }
    }
}

TEST_F(LoadCommands, APaletteFileChangesTheColoursAndLeavesThePixelsUnsaved)
{
    Demarrer({"good.pkm"});
    Cliquer({1, 1});
    Choisir_le_fichier(CHARGER, "grey.pal");
    Presser('y');
    EXPECT_EQ(Principal_Palette[0], GRIS);
    EXPECT_EQ(Principal_Nom_fichier, "good.pkm");

    // The picture's own file now holds a palette. Reloading goes by the contents despite the
    // extension, so the colours change while the pixels, the painted one included, and the format
    // of the picture stay.
    Ecrire_fichier(work_folder / "good.pkm", Octets(768, 30));
    Presser(RECHARGER);
    Presser('y');
    EXPECT_EQ(Principal_Palette[0].Rouge, 30);
    EXPECT_EQ(Compter_pixels(15), 1);
    EXPECT_TRUE(Principal_Image_modifiee());
    EXPECT_EQ(Principal_Format_fichier, FORMAT_PKM);
}

TEST_F(LoadCommands, APaletteFileIsOneUndoAwayLikeAPicture)
{
    Demarrer();
    Cliquer({1, 1});
    const Fiche_palette palette = Principal_Palette;
    for (const auto& [name, colour] : {std::pair("grey.pal", GRIS), {"teal.kcf", {0, 20, 20}}}) {
        Choisir_le_fichier(CHARGER, name);
        Presser('y');
        ASSERT_EQ(Principal_Palette[0], colour);
        Presser('u');
        EXPECT_EQ(Principal_Palette, palette) << name;
        EXPECT_EQ(Compter_pixels(15), 1);
        // Redoing must bring back the colours without touching the pixels or the name. The undo
        // after it returns to the first palette for the next file.
        Presser(TOUCHE_SHIFT | 'u');
        EXPECT_EQ(Principal_Palette[0], colour) << name;
        EXPECT_EQ(Compter_pixels(15), 1);
        EXPECT_EQ(Principal_Nom_fichier, "NO_NAME.PKM");
        Presser('u');
    }
}

TEST_F(LoadCommands, ReloadingAsksThenShowsTheFileFromItsCorner)
{
    Demarrer();
    // The picture is larger than the screen, so that it can be scrolled. It is saved before the
    // click, which leaves the painted pixel out of the file.
    Nouvelle_image(900, 700);
    Presser(SAUVER);
    Cliquer({1, 1});
    Principal_Decalage_X = 100;
    Allumer_la_loupe({200, 50});
    Presser(RECHARGER);
    Presser('n');
    EXPECT_EQ(Compter_pixels(15), 1);

    // A right click on the Load button reloads, like the key. It must also close the magnifier and
    // go back to the left edge.
    Cliquer_bouton(BOUTON_LOAD, SDL_BUTTON_RIGHT);
    Presser('y');
    EXPECT_EQ(Compter_pixels(15), 0);
    EXPECT_FALSE(Principal_Image_modifiee() || Loupe_Mode);
    EXPECT_EQ(Principal_Decalage_X, 0);
}

TEST_F(LoadCommands, ABrushIsReadyToPaintAndBringsItsPaletteOnlyIfWanted)
{
    // The setting makes a loaded brush switch to discontinuous drawing, seen below as
    // OP_FREEHAND_MODE2.
    Regler("Auto_discontinuous", "yes");
    Demarrer();
    const Fiche_palette palette = Principal_Palette;
    Choisir_le_fichier(CHARGER_BROSSE, "good.pkm");
    Presser('n');
    EXPECT_EQ(Principal_Palette, palette);
    EXPECT_EQ(Principal_Nom_fichier + Principal_Commentaire, "NO_NAME.PKM");
    EXPECT_EQ(Brosse_Nom_fichier + Brosse_Commentaire, "good.pkmhi");
    EXPECT_EQ(Operation_en_cours, OP_FREEHAND_MODE2);
    // The 3 x 2 brush is held by its centre, (1, 1), so a click at (2, 2) paints columns 1 to 3 of
    // rows 1 and 2.
    Cliquer({2, 2});
    EXPECT_EQ(Dessin_de({0, 0, 5, 4}), (Dessin{".....", ".777.", ".777.", "....."}));

    // A palette file loaded as a brush has no pixels to give: it changes the colours and keeps the
    // brush and its name.
    Choisir_le_fichier(CHARGER_BROSSE, "grey.pal");
    Presser('y');
    EXPECT_EQ(Principal_Palette[0], GRIS);
    EXPECT_EQ(std::tuple(Brosse, Brosse_Largeur, Brosse_Nom_fichier),
              std::tuple(Octets(6, 7), 3, "good.pkm"));
}

TEST_F(LoadCommands, ABrushsPaletteTakenIsOneUndoAwayAndLeavesThePictureToBeSaved)
{
    // The back colour is the brush file's to set.
    const auto picture = [] {
        return std::tuple(Pixels_de_l_image(), Principal_Palette, Principal_Nom_fichier,
                          Principal_Image_modifiee(), Principal_Backups.Nb_pages_allouees());
    };
    Demarrer();
    Cliquer({1, 1});
    int saves = 0;
    for (const std::string name : {"good.pkm", "grey.pal"}) {
        Presser(SAUVER_SOUS);
        // Saving first, under a new name each round, makes the picture count as unmodified. The
        // question on quitting can then come only from the palette just taken.
        Remplir_champ(SELECTEUR_NOM, std::to_string(++saves));
        const auto before = picture();
        Choisir_le_fichier(CHARGER_BROSSE, name);
        Presser('n');
        EXPECT_TRUE(before == picture()) << name;

        Choisir_le_fichier(CHARGER_BROSSE, name);
        Presser('y');
        // The palette is picked out of the snapshot by its type, which works as long as the tuple
        // holds just one of that type.
        const Fiche_palette palette = std::get<Fiche_palette>(before);
        ASSERT_NE(Principal_Palette, palette) << name;
        Presser('q');
        ASSERT_EQ(Titre_de_la_fenetre(), "Quit ?") << name;
        Presser(SDLK_ESCAPE);
        Presser('u');
        EXPECT_EQ(Principal_Palette, palette) << name;
        EXPECT_EQ(Compter_pixels(15), 1) << name;
        EXPECT_EQ(Principal_Nom_fichier, std::to_string(saves) + ".pkm");
    }
}

// A brush made of the picture, loaded back with its palette, is the everyday case.
TEST_F(LoadCommands, ColoursThatThePictureHasAlreadyChangeNothing)
{
    Octets ramp;
    // A grey ramp from light to dark, four entries to a level, the same colours as those good.pkm
    // brings.
    for (int entry = 0; entry < NB_COULEURS; ++entry)
        ramp.insert(ramp.end(), 3, COMPOSANTE_MAX - entry / 4);
    Ecrire_fichier(work_folder / "ramp.pal", ramp);
    Demarrer({"good.pkm"});
    const auto before = Etat_de_l_image();
    for (const std::string name : {"good.pkm", "ramp.pal"}) {
        Choisir_le_fichier(CHARGER_BROSSE, name);
        Presser('y');
    }
    Choisir_le_fichier(CHARGER, "ramp.pal");
    EXPECT_TRUE(before == Etat_de_l_image());
    // Quitting without a question shows that none of the three loads marked the picture as
    // modified.
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
}

TEST_F(LoadCommands, ALoadMayChooseTheVideoModeButNotOverTheCommandLines)
{
    Regler("Auto_set_resolution", "yes");
    Demarrer({"/mode", "640x480", "good.pkm"});
    // The picture would choose 320, but the mode given on the command line holds against the load
    // at start-up.
    EXPECT_EQ(Largeur_ecran, 640);
    Config.Resolution_automatique = false;
    Presser(RECHARGER);
    EXPECT_EQ(Largeur_ecran, 640);
    // Once the program runs, a reload may change the mode, provided the setting is on.
    Config.Resolution_automatique = true;
    Presser(RECHARGER);
    EXPECT_EQ(Largeur_ecran, 320);
    Presser(CHARGER);
    EXPECT_EQ(Titre_de_la_fenetre(), "Load picture");
}

// Without a picture to load at start-up, the mode of the command line is kept for good, but only
// against the reloads of a picture: one chosen in the selector may change it.
TEST_F(LoadCommands, AModeOfTheCommandLineHoldsAgainstReloadsOnly)
{
    Regler("Auto_set_resolution", "yes");
    Demarrer({"/mode", "640x480"});
    Choisir_le_fichier(CHARGER, "good.pkm");
    EXPECT_EQ(Largeur_ecran, 320);

    // The screen is put back to 640 by hand, inside the program and with the cursor hidden, so
    // that the reload has a mode to keep.
    Executer([] {
        const Curseur_masque hidden;
        Initialiser_mode_video(Conversion_argument_mode("640x480"));
        Tout_reafficher();
    });
    Presser(RECHARGER);
    EXPECT_EQ(Principal_Nom_fichier, "good.pkm");
    EXPECT_EQ(Largeur_ecran, 640);
}

TEST_F(LoadCommands, TheBlankPageBehindThePictureOfTheCommandLineDoesNotHaveItsName)
{
    Demarrer({"good.pkm"});
    EXPECT_EQ(Compter_pixels(7), 6);
    EXPECT_EQ(Principal_Nom_fichier, "good.pkm");
    EXPECT_FALSE(Principal_Image_modifiee());
    // The undo leads to the blank page made at start-up, which must have kept the default name.
    Presser('u');
    EXPECT_EQ(Principal_Nom_fichier, "NO_NAME.PKM");
}

TEST_F(LoadCommands, AFileOfTheCommandLineThatIsNoPictureDoesNotNameTheBlankOne)
{
    Demarrer({"notes.txt"});
    Cliquer({1, 1});
    Presser('u');
    // The save must go straight through under the default name, with no window opened. Had the
    // page been named after notes.txt, that file would have been the one to write.
    Presser(SAUVER);
    EXPECT_EQ(Fenetre, 0);
    EXPECT_EQ(Principal_Nom_fichier, "NO_NAME.PKM");
}

} // namespace
