/*
 * Covers how the program starts and quits: command lines, missing or damaged data and settings
 * files, video modes that fail, and what is written back. Some tests run a copy of the built
 * executable through Lancer and judge its exit status and output. The others call Demarrer, which
 * runs the program inside the test's process, and then press keys, read the warning window and
 * compare the program's globals and files. A test prepares its files before either call, often
 * from the pimb.cfg bytes that CFG_de_vostel builds and Remplacer_chunk or a Degat alters.
 */
#include "common/cfg_layout.hpp"
#include "common/hot_keys.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/config.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/graphics.hpp"
#include "core/state/operation.hpp"
#include "core/state/screen.hpp"
#include "core/state/shortcuts.hpp"
#include "drawing/page_files.hpp"
#include "settings/cfg_file.hpp"
#include "support/scenario.hpp"

#include <cstdlib>
#include <filesystem>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int SCROLL_LEFT = 2; // a record of ConfigTouche
constexpr int BACKUP = 9;      // a control of the settings window

// Where the chunks of settings begin in a pimb.cfg as vostel writes it.
constexpr std::size_t APRES_LES_TOUCHES = 7 + 3 + NB_TOUCHES * TAILLE_FICHE_TOUCHE_CFG;

// A pimb.cfg as vostel writes it when it found no settings: keys, the default ones but for one,
// then the other chunks empty.
Octets CFG_de_vostel(int record, u16 code)
{
    // Seven bytes of header, then the first chunk's type. Each chunk is a type byte, a 16-bit size
    // and that many bytes of data.
    Octets file = {'C', 'F', 'G', 2, 0, 97, 0, CHUNK_TOUCHES};
    const auto word = [&](u16 value) {
        // Low byte first, whatever the machine: 640 is 0x0280 and goes out as 0x80, 0x02.
        file.push_back(static_cast<u8>(value));
        file.push_back(static_cast<u8>(value >> 8));
    };
    word(NB_TOUCHES * TAILLE_FICHE_TOUCHE_CFG);
    for (int index = 0; index < NB_TOUCHES; ++index) {
        word(ConfigTouche[index].Numero_commande);
        // A record that matches no index, such as -1, would leave every key at its default.
        word(index == record ? code : ConfigTouche[index].Code_touche);
        word(RESERVE_FICHE_TOUCHE_CFG);
    }
    // Type and a size of zero make three bytes for each chunk, in rising order of type.
    // Remplacer_chunk counts on both.
    for (u8 number = CHUNK_MODES_VIDEO; number < NB_CHUNKS; ++number) {
        file.push_back(number);
        word(0);
    }
    return file;
}

// Puts a chunk in the place of the empty one of its type.
void Remplacer_chunk(Octets& file, const Octets& chunk)
{
    // Counts three bytes for each chunk before this one, so those must still be empty. To replace
    // several chunks in one file, start with the highest type. The type may not be lower than
    // CHUNK_MODES_VIDEO, or the offset falls among the keys.
    const std::size_t empty = APRES_LES_TOUCHES + 3 * (chunk[0] - CHUNK_MODES_VIDEO);
    file.erase(file.begin() + empty, file.begin() + empty + 3);
    file.insert(file.begin() + empty, chunk.begin(), chunk.end());
}

// Nothing runs until a test calls Lancer or Demarrer, which leaves it time to change files and
// settings first.
class StartUp : public Scenario_manuel {
protected:
    // Runs a copy of the real executable, which must find its files beside itself.
    Resultat_de_commande Lancer(const std::string& arguments, const std::string& driver = "dummy")
    {
        // The first call in a test makes the copy and later ones reuse it, so a test may change
        // the files beside it between two runs.
        const std::string program = program_folder / "pimbra";
        if (!std::filesystem::exists(program))
            std::filesystem::copy_file(Fichier_construit("pimbra"), program);
        // A program that waits for input instead of ending is killed after 60 seconds, and its
        // status then matches none that the tests expect. The arguments go into the command line
        // unquoted, so a caller must quote what the shell would expand.
        return Lancer_commande("SDL_VIDEODRIVER=" + driver + " timeout -s KILL 60 " + program +
                               ' ' + arguments);
    }

    // For errors met before any user input, in a run without arguments.
    void Attendre_l_echec(int status, const std::string& message)
    {
        const Resultat_de_commande result = Lancer("");
        EXPECT_EQ(result.Statut, status);
        EXPECT_THAT(result.Sortie, HasSubstr(message));
    }

    // On the stage, where the program runs in the test's process, the step that meets a fatal
    // error must fail at once rather than wait for the program, and leave the program's report.
    void Attendre_l_arret_sur_scene(const std::function<void()>& step, int status,
                                    const std::string& message)
    {
        // The capture must begin before the step, because the report is printed before the
        // exception gets here. Google Test allows one capture of stdout at a time, so the caller
        // may not have one open.
        testing::internal::CaptureStdout();
        EXPECT_THAT(step, testing::ThrowsMessage<Arret_fatal>(
                              HasSubstr("status " + std::to_string(status))));
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr(message));
        EXPECT_EQ(Statut_de_sortie(), status);
    }
};

TEST_F(StartUp, CommandLinesThatEndTheProgram)
{
    // This file exists, so naming it twice is a different mistake from naming missing.pkm.
    Ecrire_texte("a.pkm", "");
    struct Case {
        const char* arguments;
        int status;
    };
    // The inner quotes keep the shell from taking /? as a pattern for one-letter names in the root
    // folder. Capital X and H check that case does not matter. Help ends with 0 and a bad command
    // line with 7, but both list the modes.
    for (const auto [arguments, status] :
         {Case{"'/?'", 0}, Case{"/help", 0}, Case{"/mode 640X480 /H", 0}, Case{"/mode", 7},
          Case{"/mode 1x1", 7}, Case{"missing.pkm", 7}, Case{"a.pkm a.pkm", 7}}) {
        const Resultat_de_commande result = Lancer(arguments);
        EXPECT_EQ(result.Statut, status) << arguments;
        EXPECT_THAT(result.Sortie, HasSubstr("Available video modes:\n\n\twindow\n")) << arguments;
    }
    // A bad command line also reports its code and the source file and line that raised it.
    EXPECT_THAT(Lancer("/mode").Sortie,
                testing::ContainsRegex("Code 7\nFile .*app/command_line.cpp\nLine "));
}

TEST_F(StartUp, AModeRatedUnsupportedIsRefused)
{
    Octets file = CFG_de_vostel(SCROLL_LEFT, ConfigTouche[SCROLL_LEFT].Code_touche);
    // Size 5, then the rating 3, the width 0x0280 = 640 and the height 0x01E0 = 480. The mode is
    // known, so the refusal has status 9 and not the 7 of a malformed or unknown mode.
    Remplacer_chunk(file, {CHUNK_MODES_VIDEO, 5, 0, 3, 0x80, 0x02, 0xE0, 0x01});
    Ecrire_fichier(program_folder / "pimb.cfg", file);
    EXPECT_EQ(Lancer("/mode 640x480").Statut, 9);
}

TEST_F(StartUp, BadFilesEndItWithTheirMessages)
{
    // The bad pimb.ini stays in place for all three runs. The later ones still end with 2 and 1,
    // which shows that pimb.dat is checked before pimb.ini is read.
    Ecrire_texte(program_folder / "pimb.ini", "[MOUSE]\nX_sensitivity = 0\n");
    Attendre_l_echec(12, "It contains bad values at line 2.");
    // One byte short of the place where the model of pimb.ini begins.
    std::filesystem::resize_file(program_folder / "pimb.dat", DEBUT_MODELE_INI - 1);
    Attendre_l_echec(2, "File PIMB.DAT is corrupt!");
    std::filesystem::remove(program_folder / "pimb.dat");
    Attendre_l_echec(1, "File PIMB.DAT is missing!");
}

TEST_F(StartUp, OnTheStageABadFileFailsTheTestAtOnceWithItsMessage)
{
    Ecrire_texte(program_folder / "pimb.ini", "[MOUSE]\nX_sensitivity = 0\n");
    Attendre_l_arret_sur_scene([this] { Demarrer(); }, 12, "It contains bad values at line 2.");
}

// Here the program has waited for the user first.
TEST_F(StartUp, OnTheStageASettingsFileThatCannotBeRewrittenFailsTheTestAtOnce)
{
    Demarrer();
    // Done after the start, so that only the rewrite at quit meets the read-only file. The window
    // tells the user first, and the fatal stop comes when Return closes it.
    std::filesystem::permissions(program_folder / "pimb.ini", std::filesystem::perms(0444));
    Presser('q');
    EXPECT_EQ(Texte_centre_dans_fenetre(20), "pimb.ini could not be written.");
    Attendre_l_arret_sur_scene([] { Presser(SDLK_RETURN); }, 13, "Cannot rewrite file PIMB.INI!");
}

TEST_F(StartUp, WithoutADisplayItGivesTheReason)
{
    const Resultat_de_commande result = Lancer("", "no-such-driver");
    EXPECT_EQ(result.Statut, 14);
    // A single newline means that the reason is the whole output, without the Code, File and Line
    // report that a bad command line gets.
    EXPECT_EQ(std::count(result.Sortie.begin(), result.Sortie.end(), '\n'), 1);
}

TEST_F(StartUp, TheClickThatClosesTheOpeningBoxPaintsNothing)
{
    Regler("Opening_message", "yes");
    Demarrer();
    EXPECT_THAT(Titre_de_la_fenetre(), HasSubstr("Pimbra 2.00"));
    // The button stays down along a path, so a press that closed the box and was then passed on to
    // the picture would leave a stroke.
    Glisser({{5, 5}, {9, 9}});
    EXPECT_EQ(Fenetre, 0);
    EXPECT_FALSE(Principal_Image_modifiee());
}

TEST_F(StartUp, AClickOnTheToolbarClosesTheOpeningBoxAndPressesItsButton)
{
    Regler("Opening_message", "yes");
    Demarrer();
    // Unlike a click on the picture, one on the toolbar does two things: it closes the box and
    // still reaches the button under it.
    const Point spray_button = {80, 444};
    Cliquer(spray_button);
    EXPECT_EQ(Operation_en_cours, OP_SPRAY);
}

TEST_F(StartUp, AWindowTooLargeForThePageBudgetGetsSmallerPictures)
{
    Regler("Default_window_size", "3840,2100");
    Demarrer();
    EXPECT_EQ(Largeur_ecran, 3840);
    // Taking the width of one page and the height of the other checks with one comparison that
    // both pages were reduced. The window itself keeps its 3840 pixels.
    EXPECT_EQ((Point{Principal_Largeur_image, Brouillon_Hauteur_image}), (Point{640, 480}));
}

TEST_F(StartUp, AWindowThatCannotBeOpenedGivesWayToTheUsualOneAlsoInTheSettings)
{
    Regler("Default_window_size", "1600,1200");
    // Must come before Demarrer, which opens the window. Only one opening is refused, so the
    // second attempt, at 640x480, succeeds.
    Refuser_modes_video(1);
    testing::internal::CaptureStdout();
    Demarrer();
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                HasSubstr("Erreur mode video obtenu différent de celui demandé !!"));
    EXPECT_EQ((Point{Largeur_ecran, Hauteur_ecran}), (Point{640, 480}));
    EXPECT_EQ((Point{Principal_Largeur_image, Brouillon_Hauteur_image}), (Point{640, 480}));
    // The menu's scale has to suit the window obtained, not the 1600x1200 that was refused.
    EXPECT_EQ(Menu_Facteur_X, 2);
    Demander_fermeture();
    EXPECT_EQ(Statut_de_sortie(), 0);
    // The fallback size replaces 1600,1200 in the file, so the next start does not ask for the
    // refused window again.
    EXPECT_THAT(Lire_texte(program_folder / "pimb.ini"),
                testing::ContainsRegex("Default_window_size *= *640, *480"));
}

// The window is the fallback of a full screen too, but the size chosen for it stays.
TEST_F(StartUp, AFullScreenThatCannotBeOpenedGivesWayToAWindow)
{
    Regler("Default_window_size", "800,600");
    Refuser_modes_video(1);
    Demarrer({"/mode", "1024x768"});
    EXPECT_EQ((Point{Largeur_ecran, Hauteur_ecran}), (Point{640, 480}));
    EXPECT_FALSE(Plein_ecran);
    EXPECT_EQ(Resolution_actuelle, MODE_FENETRE);
    // Here 800x600 was not what failed, so it is kept although the fallback window opened at
    // 640x480.
    EXPECT_EQ((Point{Mode_video[MODE_FENETRE].Largeur, Mode_video[MODE_FENETRE].Hauteur}),
              (Point{800, 600}));
}

// Only vostel changes keys, and the user may forget to close Pimbra first.
TEST_F(StartUp, KeysThatVostelSavesWhileItRunsAreTheOnesItWritesAtQuit)
{
    Demarrer();
    const u16 shift_f11 = TOUCHE_SHIFT | SDLK_F11;
    // In this file the chunks after the keys are empty, while the grid width below is changed in
    // memory alone. The quit has to join the two: keys from the file, drawing modes from the
    // program.
    Ecrire_fichier(program_folder / "pimb.cfg", CFG_de_vostel(SCROLL_LEFT, shift_f11));
    Snap_Largeur = 5;
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);

    // Wipes the values still in memory, so that the checks below can pass only with what the file
    // holds.
    Config_par_defaut();
    ASSERT_EQ(Charger_CFG(true), SUCCES);
    EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_LEFT], shift_f11);
    EXPECT_EQ(Snap_Largeur, 5) << "the drawing modes are Pimbra's own";
}

// The user's keys are in a pimb.cfg that cannot be read whole, and vostel may mend it: it must
// outlive the run, and the user must know why the keys are not theirs.
struct Degat {
    // Ends the test's name, so it must be unique in its suite and made of letters, digits or
    // underscores.
    const char* Nom;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*Infliger)(Octets& file);
};

class ADamagedCfg : public StartUp, public testing::WithParamInterface<Degat> {
protected:
    // Both members are declared below but are initialised before this body runs, so the file is on
    // disk before the test calls Demarrer.
    ADamagedCfg()
    {
        GetParam().Infliger(damaged);
        Ecrire_fichier(path, damaged);
    }

    // Its first lines, from the second on.
    void Lire_l_avis(std::initializer_list<std::string_view> lines)
    {
        EXPECT_EQ(Titre_de_la_fenetre(), "Warning!");
        EXPECT_EQ(Texte_centre_dans_fenetre(20), "pimb.cfg could not be read whole.");
        // Lines are 10 apart: the heading is at 20, the first one passed in at 30, the next at 40.
        int y = 30;
        for (const std::string_view line : lines) {
            EXPECT_EQ(Texte_centre_dans_fenetre(y), line);
            y += 10;
        }
        // Closes the box. At the start this lets the user go on, and at the quit it lets the
        // program end.
        Presser(SDLK_RETURN);
    }

    const std::string path = program_folder / "pimb.cfg";
    Octets damaged = CFG_de_vostel(SCROLL_LEFT, TOUCHE_SHIFT | SDLK_F11);
};

TEST_P(ADamagedCfg, IsSaidInTheWindowAndLeftAsItIsAtQuitWhilePimbIniIsSaved)
{
    Demarrer();
    Lire_l_avis({"Its keys are the defaults for now,", "and the file will be left as it is",
                 "when Pimbra quits.", "vostel mends it, keeping the keys", "that it can read."});
    EXPECT_EQ(Fenetre, 0);
    // Config_Touche holds the keys in use, by command, and ConfigTouche the default ones, by
    // record. The file asked for Shift+F11 here.
    EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_LEFT], ConfigTouche[SCROLL_LEFT].Code_touche);
    // The click below flips the setting, so the value expected in pimb.ini is the opposite of this
    // one, whatever the default is.
    const bool backup = Config.Copie_BAK;
    Presser(TOUCHE_SHIFT | SDLK_F10);
    Cliquer_controle(BACKUP);
    Presser(SDLK_ESCAPE);

    Presser('q');
    Lire_l_avis({"It was left as it is."});
    EXPECT_EQ(Statut_de_sortie(), 0);
    // Compared byte for byte, since even a file rewritten with the same meaning could lose keys
    // that vostel might still recover.
    EXPECT_EQ(Lire_fichier(path), damaged);
    EXPECT_THAT(Lire_texte(program_folder / "pimb.ini"),
                testing::ContainsRegex(std::string("\nBackup *= *") + (backup ? "no" : "yes")));
}

// Each case makes the keys unreadable in its own way. Byte 10 is the first after the 7 of the
// header and the 3 that open the keys' chunk, byte 5 turns from 97 into 98, CFG becomes CFH, and
// the last case drops the final byte of the last key record.
INSTANTIATE_TEST_SUITE_P(
    StartUp, ADamagedCfg,
    testing::Values(
        // The first record's command number, which becomes one that no command has.
        Degat{"BadRecord", [](Octets& file) { file[10] ^= 0xFF; }},
        Degat{"Version", [](Octets& file) { file[5] = 98; }},
        Degat{"Signature", [](Octets& file) { file[2] = 'H'; }},
        Degat{"CutShort", [](Octets& file) { file.resize(APRES_LES_TOUCHES - 1); }}),
    [](const auto& info) { return std::string(info.param.Nom); });

// The file is there, so it may hold the user's keys, but nothing of it could be read.
TEST_F(StartUp, ACfgThatCannotBeOpenedIsSaidToBeUnreadableAndLeftAsItIs)
{
    const std::string path = program_folder / "pimb.cfg";
    // Opening a link to itself fails for every user, root included, which a file without read
    // permission would not ensure.
    std::filesystem::create_symlink("pimb.cfg", path); // a loop, which no one can open
    Demarrer();
    EXPECT_EQ(Titre_de_la_fenetre(), "Warning!");
    EXPECT_EQ(Texte_centre_dans_fenetre(20), "pimb.cfg could not be read.");
    EXPECT_EQ(Texte_centre_dans_fenetre(30), "Its keys are the defaults for now,");
    EXPECT_EQ(Texte_centre_dans_fenetre(50), "when Pimbra quits.");
    // 60 is where the notice for a damaged file has this line.
    EXPECT_NE(Texte_centre_dans_fenetre(60), "vostel mends it, keeping the keys")
        << "vostel cannot open it either";
    Presser(SDLK_RETURN);
    Presser('q');
    EXPECT_EQ(Texte_centre_dans_fenetre(20), "pimb.cfg could not be read.");
    EXPECT_EQ(Texte_centre_dans_fenetre(30), "It was left as it is.");
    Presser(SDLK_RETURN);
    EXPECT_EQ(Statut_de_sortie(), 0);
    // Reads the link itself, as following it would fail. A quit that had put a new file in its
    // place would make this throw.
    EXPECT_EQ(std::filesystem::read_symlink(path), "pimb.cfg");
}

// A damaged setting after the keys costs no key: the keys are used, and the quit mends the file.
class ACfgDamagedAfterItsKeys : public StartUp, public testing::WithParamInterface<Degat> {};

TEST_P(ACfgDamagedAfterItsKeys, KeepsTheKeysAndIsWrittenWholeAtQuit)
{
    const std::string path = program_folder / "pimb.cfg";
    const u16 shift_f11 = TOUCHE_SHIFT | SDLK_F11;
    Octets damaged = CFG_de_vostel(SCROLL_LEFT, shift_f11);
    GetParam().Infliger(damaged);
    Ecrire_fichier(path, damaged);
    Demarrer();
    EXPECT_EQ(Titre_de_la_fenetre(), "Warning!");
    EXPECT_EQ(Texte_centre_dans_fenetre(20), "pimb.cfg could not be read whole.");
    EXPECT_EQ(Texte_centre_dans_fenetre(30), "Its keys are in use, but these");
    EXPECT_EQ(Texte_centre_dans_fenetre(50),
              GetParam().Nom == std::string("Grid0") ? "grid." : "shades.");
    // The name is compared as a std::string, because two const char pointers would be compared by
    // address.
    Presser(SDLK_RETURN);
    EXPECT_EQ(Fenetre, 0);
    EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_LEFT], shift_f11);
    // The default width, which stands in both cases: a grid of 0 is refused, and beside the bad
    // shades the grid's chunk is empty.
    EXPECT_EQ(Snap_Largeur, 8);
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);

    Config_par_defaut();
    // Loads without error this time, so the quit replaced the bad chunk and filled the empty ones.
    EXPECT_EQ(Charger_CFG(true), SUCCES);
    EXPECT_EQ(Config_Touche[SPECIAL_SCROLL_LEFT], shift_f11);
    EXPECT_EQ(Snap_Largeur, 8);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, ACfgDamagedAfterItsKeys,
    testing::Values(Degat{"Grid0",
                          [](Octets& file) {
                              // Size 8, then the four words 0, 8, 0 and 0.
                              Remplacer_chunk(file, {CHUNK_GRILLE, 8, 0, 0, 0, 8, 0, 0, 0, 0, 0});
                          }},
                    Degat{"Shade200",
                          [](Octets& file) {
                              // The size 0x2011 is 8209, the length given to the data below, so
                              // the chunk is well formed and only the value 200 in its first byte
                              // is wrong.
                              Octets shades = {CHUNK_SHADE, 0x11, 0x20, 200};
                              shades.resize(3 + 8209);
                              Remplacer_chunk(file, shades);
                          }}),
    [](const auto& info) { return std::string(info.param.Nom); });

// Nothing of the user's is in a file shorter than its header, and the quit writes it anew.
TEST_F(StartUp, ACfgEmptyOrCutInItsHeaderIsWrittenWholeAtQuit)
{
    const std::string path = program_folder / "pimb.cfg";
    for (const Octets& cut : {Octets{}, Octets{'C', 'F', 'G', 2}}) {
        Ecrire_fichier(path, cut);
        // Runs in a child process, because the program keeps its state in globals and this test
        // starts it twice. The file on disk is all that the parent sees of the run.
        const auto run = [this] {
            Demarrer();
            if (Fenetre != 0)
                std::_Exit(2);
            Presser('q');
            // Fails if the program is still running after the key. _Exit skips destructors and
            // exit handlers, so the fixture is torn down by the parent alone.
            std::_Exit(Statut_de_sortie().value_or(EXIT_FAILURE));
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
        Config_par_defaut();
        EXPECT_EQ(Charger_CFG(true), SUCCES);
        // 7 bytes of header, 3 that open the keys' chunk and 804 of keys. A longer file has chunks
        // after the keys too.
        EXPECT_GT(Lire_fichier(path).size(), 7 + 3 + 804);
    }
}

// A file cut after its header lacks every chunk, the keys too, which were lost with the rest.
TEST_F(StartUp, ACfgCutAfterItsHeaderNamesEverySettingAndIsWrittenWholeAtQuit)
{
    const std::string path = program_folder / "pimb.cfg";
    // Exactly the header: one byte less would be the case above, which gives no warning.
    Ecrire_fichier(path, {'C', 'F', 'G', 2, 0, 97, 0});
    Demarrer();
    EXPECT_EQ(Titre_de_la_fenetre(), "Warning!");
    const std::string lines[] = {"pimb.cfg could not be read whole.",
                                 "These settings are at their",
                                 "defaults:",
                                 "keys, video modes, shades, mask,",
                                 "stencil, gradients, smooth,",
                                 "excluded colors, quick shade,",
                                 "grid.",
                                 "The file is mended when Pimbra",
                                 "saves its settings."};
    // Nine lines, from 20 for the first to 100 for the last.
    for (std::size_t line = 0; line < std::size(lines); ++line)
        EXPECT_EQ(Texte_centre_dans_fenetre(20 + 10 * static_cast<int>(line)), lines[line]);
    Presser(SDLK_RETURN);
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
    Config_par_defaut();
    EXPECT_EQ(Charger_CFG(true), SUCCES);
}

TEST_F(StartUp, PimbIniIsWrittenWhenTheWindowIsClosedAfterADamagedCfg)
{
    // Only the first three bytes agree with a real header, so no key can be read and the file must
    // be left alone.
    Ecrire_texte(program_folder / "pimb.cfg", "CFG and rubbish");
    Demarrer();
    Presser(SDLK_RETURN);
    Redimensionner(800, 600);
    // Closing the window must go through the same notice and the same saving as the quit key does.
    Demander_fermeture();
    EXPECT_EQ(Titre_de_la_fenetre(), "Warning!");
    Presser(SDLK_RETURN);
    EXPECT_EQ(Statut_de_sortie(), 0);
    EXPECT_THAT(Lire_texte(program_folder / "pimb.ini"), testing::ContainsRegex("= *800, *600"));
    EXPECT_EQ(Lire_texte(program_folder / "pimb.cfg"), "CFG and rubbish");
}

// Each settings file is written on its own.
class AnUnwritableCfg : public StartUp,
                        public testing::WithParamInterface<void (*)(const std::string& path)> {};

TEST_P(AnUnwritableCfg, IsReportedInTheWindowAtQuitAfterPimbIniIsSaved)
{
    // The obstacle is there before the start, but only the quit, which has to write, reports it.
    GetParam()(program_folder / "pimb.cfg");
    Demarrer();
    const bool backup = Config.Copie_BAK;
    Presser(TOUCHE_SHIFT | SDLK_F10);
    Cliquer_controle(BACKUP);
    Presser(SDLK_ESCAPE);
    Presser('q');
    EXPECT_EQ(Titre_de_la_fenetre(), "Warning!");
    EXPECT_EQ(Texte_centre_dans_fenetre(20), "pimb.cfg could not be written.");
    EXPECT_EQ(Texte_centre_dans_fenetre(30), "It was left as it was.");
    // pimb.ini was saved before this stop, which the check after it confirms.
    Attendre_l_arret_sur_scene([] { Presser(SDLK_RETURN); }, 10,
                               "Write error while saving settings!");
    EXPECT_THAT(Lire_texte(program_folder / "pimb.ini"),
                testing::ContainsRegex(std::string("\nBackup *= *") + (backup ? "no" : "yes")));
}

// A read-only file with good contents, a folder in the file's place, and a link to the null
// device. Writing to that device succeeds and keeps nothing, so the program cannot rely on a write
// error alone.
INSTANTIATE_TEST_SUITE_P(
    StartUp, AnUnwritableCfg,
    testing::Values(
        [](const std::string& path) {
            Ecrire_fichier(path, CFG_de_vostel(SCROLL_LEFT, ConfigTouche[SCROLL_LEFT].Code_touche));
            std::filesystem::permissions(path, std::filesystem::perms(0444));
        },
        [](const std::string& path) { std::filesystem::create_directory(path); },
        [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }));

TEST_F(StartUp, WhenNeitherFileCanBeWrittenBothAreReported)
{
    std::filesystem::create_directory(program_folder / "pimb.cfg");
    Demarrer();
    std::filesystem::permissions(program_folder / "pimb.ini", std::filesystem::perms(0444));
    Presser('q');
    EXPECT_EQ(Texte_centre_dans_fenetre(20), "Neither pimb.cfg nor pimb.ini");
    // Captured by hand, because both messages have to be found in the one output of this step.
    testing::internal::CaptureStdout();
    EXPECT_THROW(Presser(SDLK_RETURN), Arret_fatal);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_THAT(output, HasSubstr("Cannot rewrite file PIMB.INI!"));
    EXPECT_THAT(output, HasSubstr("Write error while saving settings!"));
    // The status is that of pimb.cfg, 10, and not the 13 that pimb.ini gives when it fails alone.
    EXPECT_EQ(Statut_de_sortie(), 10);
}

TEST_F(StartUp, WithoutAutoSaveNothingIsWritten)
{
    Regler("Auto_save", "no");
    Demarrer();
    Presser('q');
    EXPECT_EQ(Statut_de_sortie(), 0);
    // The list must match exactly: no pimb.cfg was created. The executable is absent because only
    // Lancer copies it here.
    EXPECT_THAT(program_folder.Contenu(), ElementsAre("pimb.dat", "pimb.ini"));
}

} // namespace
