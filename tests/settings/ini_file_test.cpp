/*
 * Loads and saves pimb.ini through Charger_INI and Sauver_INI in a temporary program directory,
 * and compares the settings, error codes and text that come out. The template held in the built
 * pimb.dat is the starting text: a test swaps some of its lines with Avec, loads the result, then
 * looks at config, Ligne_INI and the mouse and video mode globals. Those globals outlive a single
 * load, so they have to be checked before the next call that sets them.
 */
#include "settings/ini_file.hpp"

#include "core/state/graphics.hpp"
#include "core/state/input.hpp"
#include "settings/settings_folder.hpp"

#include <algorithm>
#include <filesystem>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The text with the line of this key replaced.
std::string Avec(std::string text, const std::string& key, const std::string& line)
{
    // The newline ties the match to the start of a line, so a commented-out or indented key is
    // passed over. When nothing is found, npos + 1 wraps to 0, which a real match cannot give.
    const std::size_t start = text.find('\n' + key) + 1;
    EXPECT_NE(start, 0U) << key;
    // The count stops short of the newline, so an empty replacement leaves a blank line and the
    // number of lines stays the same.
    return text.replace(start, text.find('\n', start) - start, line);
}

int Lignes_dans(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// The base class sets up the directory and the video modes, then model and path are filled in, and
// the constructor body needs both steps done. No pimb.ini exists at that point, so defaults holds
// the template's own values.
class IniFile : public Dossier_de_reglages {
protected:
    IniFile()
    {
        Installer_modele(model);
        EXPECT_EQ(Charger_INI(defaults), SUCCES);
    }

    void Installer_modele(const std::string& text)
    {
        // Zero bytes fill the space before the template, so it starts at the same offset from
        // which model was cut.
        Ecrire_texte(folder / "pimb.dat", std::string(DEBUT_MODELE_INI, '\0') + text);
    }

    int Charger(const std::string& text)
    {
        config = {};
        Ecrire_texte(path, text);
        return Charger_INI(config);
    }

    const std::string model = Lire_texte(Fichier_construit("pimb.dat")).substr(DEBUT_MODELE_INI);
    const std::string path = folder / "pimb.ini";
    Fiche_config defaults;
    Fiche_config config;
};

TEST_F(IniFile, TheDefaultsComeFromTheTemplateAndRewriteIt)
{
    EXPECT_EQ(Ligne_INI, Lignes_dans(model));
    EXPECT_EQ(defaults.Couleurs_menu[MENU_BLANC], (Fiche_couleur{63, 63, 63}));
    EXPECT_EQ(Sauver_INI(defaults), SUCCES);
    EXPECT_EQ(Lire_texte(path), model);
}

TEST_F(IniFile, EachKeyIsReadIntoItsOwnFieldAndWrittenBack)
{
    using F = Fiche_config;
    std::vector<std::tuple<std::string, std::string, F>> cases;
    // An expected result is a full copy of the defaults with one field changed. Comparing whole
    // records shows both that the key reached its field and that it touched no other.
    const auto add = [&](const char* key, const char* text, auto F::*field, auto value) {
        cases.emplace_back(key, text, defaults);
        std::get<F>(cases.back()).*field = value;
    };
    add("X_sensitivity", "255", &F::Sensibilite_X, 255);
    add("Y_sensitivity", "1", &F::Sensibilite_Y, 1);
    add("X_correction_factor", "4", &F::Facteur_correction_X, 4);
    add("Y_correction_factor", "2", &F::Facteur_correction_Y, 2);
    add("Cursor_aspect", "3", &F::Aspect_curseur, ASPECT_CURSEUR_FIN);
    add("Menu_ratio", "2", &F::Ratio_menu, RATIO_MENU_REDUIT);
    add("Font", "2", &F::Police, POLICE_FUN);
    add("Preview_delay", "256", &F::Delai_preview, 256);
    add("Find_file_fast", "2", &F::Recherche_rapide, RECHERCHE_REPERTOIRES);
    add("Set_resolution_according_to", "2", &F::Resolution_selon, RESOLUTION_SELON_IMAGE);
    add("Coordinates", "1", &F::Coordonnees_relatives, true);
    add("Coordinates", "2", &F::Coordonnees_relatives, false);
    add("Undo_pages", "99", &F::Nb_pages_undo, 99);
    add("Gauges_scrolling_speed_Left", "255", &F::Vitesse_jauge_gauche, 255);
    add("Gauges_scrolling_speed_Right", "77", &F::Vitesse_jauge_droite, 77);
    add("Vertices_per_polygon", "16384", &F::Nb_sommets_polygone, 16384);
    // Entries 0 and 2 of the test's mode list are both 640 by 480; a mode given by its size has to
    // find 2, since 0 is the window.
    add("Default_video_mode", "640x480", &F::Mode_video_defaut, 2);
    for (const auto& [key, entry] : {std::pair("Light_color", 2), {"Dark_color", 1}}) {
        Couleurs_du_menu colours = defaults.Couleurs_menu;
        colours[entry] = {0, 9, 63};
        add(key, "0,9,63", &F::Couleurs_menu, colours);
    }
    // The value written is the opposite of the default, so a key that is ignored shows up as a
    // difference.
    for (const auto& [key, flag] : {std::pair("Show_hidden_files", &F::Voir_fichiers_caches),
                                    {"Show_hidden_directories", &F::Voir_repertoires_caches},
                                    {"Show_system_directories", &F::Voir_repertoires_systeme},
                                    {"Maximize_preview", &F::Maximiser_preview},
                                    {"Auto_set_resolution", &F::Resolution_automatique},
                                    {"Clear_palette", &F::Effacer_palette},
                                    {"Draw_limits", &F::Limites_visibles},
                                    {"Adjust_brush_pick", &F::Ajuster_prise_brosse},
                                    {"Backup", &F::Copie_BAK},
                                    {"Auto_save", &F::Sauvegarde_auto},
                                    {"Fast_zoom", &F::Zoom_rapide},
                                    {"Separate_colors", &F::Couleurs_separees},
                                    {"FX_feedback", &F::Feedback_effets},
                                    {"Safety_colors", &F::Couleurs_securite},
                                    {"Opening_message", &F::Message_ouverture},
                                    {"Clear_with_stencil", &F::Effacer_avec_stencil},
                                    {"Auto_discontinuous", &F::Discontinu_auto},
                                    {"Save_screen_size_in_GIF", &F::Taille_ecran_dans_GIF},
                                    {"Auto_nb_colors_used", &F::Nb_couleurs_auto}})
        add(key, defaults.*flag ? "no" : "yes", flag, !(defaults.*flag));

    for (const auto& [key, value, expected] : cases) {
        SCOPED_TRACE(key);
        const std::string text = Avec(model, key, key + " = " + value);
        EXPECT_EQ(Charger(text), SUCCES);
        EXPECT_TRUE(config == expected);
        EXPECT_EQ(Mouse_Facteur_de_correction_X, expected.Facteur_correction_X);
        EXPECT_EQ(Mouse_Facteur_de_correction_Y, expected.Facteur_correction_Y);
        // Empties the file that Charger wrote; otherwise a save that did nothing would still leave
        // the expected text.
        Ecrire_texte(path, "");
        EXPECT_EQ(Sauver_INI(expected), SUCCES);
        EXPECT_EQ(Lire_texte(path), text);
    }
}

TEST_F(IniFile, AcceptsEverySpellingOfAValue)
{
    // Blanks vanish even between digits, so 1 2 8 gives 128. A dollar sign means hexadecimal, one
    // trailing comma is allowed, and yes counts as 1. In the last case the commented-out key and
    // the noise line are passed over and 5 is taken.
    const std::pair<const char*, int> cases[] = {
        {"\tx_SENSITIVITY = 1 2 8", 128}, {"X_sensitivity=$fF,", 255},
        {"X_sensitivity = 007 # 9", 7},   {"X_sensitivity = Yes\r", 1},
        {"X_sensitivity = y; 2", 1},      {";X_sensitivity = 4\nnoise\nX_sensitivity = 5", 5}};
    for (const auto& [line, value] : cases) {
        EXPECT_EQ(Charger(Avec(model, "X_sensitivity", line)), SUCCES) << line;
        EXPECT_EQ(config.Sensibilite_X, value) << line;
    }
}

TEST_F(IniFile, ABadValueIsReportedWithItsLine)
{
    // Several values sit just past a limit, such as 16385 where 16384 loads. 4294967297 and
    // $100000001 are both 2^32 + 1, which would pass for a plain 1 if cut to 32 bits.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Undo_pages", {"0", "100", "", "-1", "+1", "5x", "$G", "5,,", "no"}},
        {"X_correction_factor", {"5", "2147483648", "4294967297", "$100000001", "-0", ","}},
        {"Light_color", {"1,2", "1,2,3,4", "1,,3", "1,2,64"}},
        {"Cursor_aspect", {"0", "4"}},
        {"Coordinates", {"0", "3"}},
        {"Vertices_per_polygon", {"1", "16385"}},
        {"Backup", {"YESS", "2"}}};
    for (const auto& [key, values] : cases)
        for (const std::string& value : values) {
            EXPECT_EQ(Charger(Avec(model, key, key + '=' + value)), ERREUR_INI_CORROMPU) << value;
            // The text is cut before the newline that precedes the key, so that newline is not
            // counted, and lines are numbered from 1. For a key on the third line, the cut text
            // holds one newline, and 1 + 2 gives 3.
            EXPECT_EQ(Ligne_INI, Lignes_dans(model.substr(0, model.find('\n' + key))) + 2) << key;
        }
}

// The settings window's Reload reads into the settings in use.
TEST_F(IniFile, AFileThatIsNotWholeChangesNothing)
{
    // The 3 is acceptable and the 500 is not; refusing the file must also keep the 3 out of config
    // and out of the mouse factor.
    const std::string text = Avec(Avec(model, "X_correction_factor", "X_correction_factor = 3"),
                                  "Undo_pages", "Undo_pages = 500");
    Ecrire_texte(path, text);
    config = defaults;
    EXPECT_EQ(Charger_INI(config), ERREUR_INI_CORROMPU);
    EXPECT_TRUE(config == defaults);
    EXPECT_EQ(Mouse_Facteur_de_correction_X, 0);
}

TEST_F(IniFile, WhatIsMissingOrOutOfOrderIsSoughtToTheEnd)
{
    // Y_sensitivity is blanked before the new line goes in; the other way round, Avec would find
    // the new line first and blank that one.
    const std::string swapped =
        Avec(Avec(model, "Y_sensitivity", ""), "[MOUSE]", "[MOUSE]\nY_sensitivity = 3");
    for (const std::string& text :
         {std::string(), Avec(model, "[LOADING]", ""), Avec(model, "Backup", ""), swapped}) {
        EXPECT_EQ(Charger(text), ERREUR_INI_CORROMPU);
        // A missing key is known only once the text has run out, so the line reported is the last
        // one, not the place where the key belonged.
        EXPECT_EQ(Ligne_INI, Lignes_dans(text));
    }
}

TEST_F(IniFile, TheOptionalKeysFallBackAndNeverFail)
{
    // Width and height fall back separately: 319 becomes 640 while 600 stays, and 32767 stays
    // while 32768 becomes 480. 66336 is 65536 + 800 and would pass for 800 if cut to 16 bits.
    // Without the mode line, even a good 800,600 is not taken.
    const std::tuple<const char*, std::string, int, int, int> cases[] = {
        {"Default_video_mode = 800X600", "320,200", 3, 320, 200},
        {"Default_video_mode = 1x1", "319,600", 0, 640, 600},
        {"Default_video_mode = window", "66336,199", 0, 640, 480},
        {"Default_video_mode = window", "32767,32768", 0, 32767, 480},
        {"Default_video_mode =", "800", 0, 640, 480},
        {"", "800,600", 0, 640, 480}};
    for (const auto& [mode_line, size, mode, width, height] : cases) {
        const std::string text = Avec(model, "Default_window_size", "Default_window_size=" + size);
        EXPECT_EQ(Charger(Avec(text, "Default_video_mode", mode_line)), SUCCES);
        // The mode list is not reset between cases, so the load itself has to restore the fallback
        // size: the second case expects a width of 640 right after the first has set 320.
        EXPECT_EQ(
            std::tuple(config.Mode_video_defaut, Mode_video[0].Largeur, Mode_video[0].Hauteur),
            std::tuple(mode, width, height));
    }
}

TEST_F(IniFile, WritingKeepsTheTemplatesBaseSpacingAndComments)
{
    Installer_modele(Avec(model, "Default_window_size", "Default_window_size =  $0 , 0 ; 1,2\r") +
                     "; the end");
    // The window size is saved from the mode list, not from the settings passed in. 1000 is 3 *
    // 256 + 14 * 16 + 8, hence $3e8 where the template has a hexadecimal number, while 700 stays
    // decimal like the 0 it replaces.
    Mode_video[MODE_FENETRE].Largeur = 1000;
    Mode_video[MODE_FENETRE].Hauteur = 700;
    EXPECT_EQ(Sauver_INI(defaults), SUCCES);
    EXPECT_THAT(Lire_texte(path), HasSubstr("size =  $3e8 , 700 ; 1,2\r\n; the end"));
}

TEST_F(IniFile, EveryFailureToWriteKeepsThePreviousFile)
{
    Ecrire_texte(path, "previous");
    // Saving the defaults writes as many bytes as the template has, so the second pass lacks room
    // for just the last byte.
    for (const u64 room : {u64{0}, u64{model.size() - 1}}) {
        const Disque_plein full(room);
        EXPECT_EQ(Sauver_INI(defaults), ERREUR_SAUVEGARDE_INI);
    }
    Installer_modele(Avec(model, "Default_window_size", ""));
    EXPECT_EQ(Sauver_INI(defaults), ERREUR_INI_CORROMPU);
    Ecrire_texte(folder / "pimb.dat", "short");
    EXPECT_EQ(Sauver_INI(defaults), ERREUR_DAT_CORROMPU);
    std::filesystem::remove(folder / "pimb.dat");
    EXPECT_EQ(Sauver_INI(defaults), ERREUR_DAT_ABSENT);

    EXPECT_EQ(Lire_texte(path), "previous");
    // pimb.dat was removed above, so any other name listed here would be something a failed save
    // left behind.
    EXPECT_THAT(folder.Contenu(), ElementsAre("pimb.ini"));
    std::filesystem::remove(path);
    EXPECT_EQ(Charger_INI(config), ERREUR_DAT_ABSENT);
}

} // namespace
