/*
 * Carries the program from start-up to shut-down: Executer_pimbra initialises, reports on
 * pimb.cfg, loads the starting picture or shows the opening box, runs the main loop and closes.
 * Start-up is a chain in which settings come before the command line, the command line before the
 * display, and the display before the pictures, which take its size. Problems with pimb.cfg found
 * while loading are told only once the window is open. The shut-down returns to the first
 * directory, then saves the settings while boxes can still be shown.
 */
#include "app/program.hpp"

#include "app/command_line.hpp"
#include "app/main_loop.hpp"
#include "commands/files/drives.hpp"
#include "commands/files/load_commands.hpp"
#include "commands/opening_box.hpp"
#include "commands/text/text_renderer.hpp"
#include "commands/toolbar_rows.hpp"
#include "common/key_codes.hpp"
#include "common/paths.hpp"
#include "common/version.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/resource_file.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/command_line.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/input.hpp"
#include "core/state/interface_colours.hpp"
#include "core/state/screen.hpp"
#include "core/ui/colour_choice.hpp"
#include "core/ui/display_switch.hpp"
#include "core/ui/message_boxes.hpp"
#include "core/ui/toolbar.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/brush.hpp"
#include "drawing/cursor.hpp"
#include "drawing/effects.hpp"
#include "drawing/gradient_techniques.hpp"
#include "drawing/pages.hpp"
#include "drawing/pixel_pipeline.hpp"
#include "drawing/sieve.hpp"
#include "drawing/tools/operation_table.hpp"
#include "settings/cfg_file.hpp"
#include "settings/ini_file.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Repertoire_initial;

void Initialiser_les_repertoires()
{
    // Falls back to the root when the working directory cannot be read. Fermeture_du_programme
    // returns to this directory, so it must be taken before a picture argument changes it.
    Repertoire_initial = Repertoire_de_travail().value_or("/");
    Principal_Repertoire_courant = Principal_Repertoire_fichier = Repertoire_initial;
    Brouillon_Repertoire_courant = Brouillon_Repertoire_fichier = Repertoire_initial;
    Brosse_Repertoire_courant = Brosse_Repertoire_fichier = Repertoire_initial;
}

void Initialiser_SDL()
{
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO) != 0)
        Erreur_SDL();
    SDL_EnableKeyRepeat(DELAI_DE_REPETITION, INTERVALLE_DE_REPETITION);
    // Makes SDL fill in the character of each key press, not just its key code.
    SDL_EnableUNICODE(1);
    const std::string caption =
        std::string(NOM_DU_PRODUIT) + ' ' + NUMERO_DE_VERSION + " beta - use at your own risk";
    // The second string is the icon's title for SDL, not a picture to load.
    SDL_WM_SetCaption(caption.c_str(), "pimbra.gif");
}

void Lier_les_tables()
{
    Lier_le_curseur();
    // Gradient pixels go straight to Afficher_pixel until something else is put in this pointer.
    Traiter_pixel_de_degrade = Afficher_pixel;
    Calculer_les_tables_de_Colorize();
    Initialisation_des_boutons();
    Initialisation_des_operations();
}

void Charger_les_reglages()
{
    // The defaults go in first, so that a setting which the files do not supply still has a value.
    Config_par_defaut();
    // A pimb.cfg that cannot be used gives only a diagnostic and start-up goes on, whereas a
    // failure of pimb.ini goes to Erreur_fonction.
    const int cfg = Charger_CFG(true);
    if (cfg == ERREUR_CFG_CORROMPU)
        Diagnostic("Corrupted CFG file.", 0);
    else if (cfg == ERREUR_CFG_AUTRE_VERSION)
        Diagnostic("Unknown CFG file version, not loaded.", 0);

    if (const int ini = Charger_INI(Config); ini != SUCCES)
        Erreur_fonction(ini);
}

void Habiller_l_interface()
{
    Coul_menu_pref = Config.Couleurs_menu;
    // Ending at Palette_defaut.end() puts the menu colours in the last entries of the palette; the
    // entries before them stay. This must precede the copy to Principal_Palette and the matching
    // of the menu colours.
    std::copy_backward(Coul_menu_pref.begin(), Coul_menu_pref.end(), Palette_defaut.end());
    Principal_Palette = Palette_defaut;
    Calculer_couleurs_menu_optimales(Palette_defaut);
    Fonte = Config.Police == POLICE_FUN ? &Fonte_fun : &Fonte_systeme;
}

// A window as large as a big monitor is more than the page budget allows two pictures.
void Creer_les_images()
{
    // One page more than the undo steps is asked for, to hold the current picture: 3 steps make 4
    // pages.
    const auto create = [](int width, int height) {
        return Initialiser_les_listes_de_backups_en_debut_de_programme(Config.Nb_pages_undo + 1,
                                                                       width, height);
    };
    // The smaller size is tried only when the screen's size fails, and memory is reported as
    // lacking only when both do.
    if (!create(Largeur_ecran, Hauteur_ecran) &&
        !create(LARGEUR_FENETRE_INITIALE, HAUTEUR_FENETRE_INITIALE))
        Erreur_fonction(ERREUR_MEMOIRE);
}

void Afficher_le_premier_ecran()
{
    Afficher_pinceau_dans_menu();
    Tout_reafficher();
    Enclencher_bouton(BOUTON_DESSIN, CLIC_GAUCHE);
    Afficher_curseur();
}

// The first line of a word on a pimb.cfg that is left as it is.
const char* Ce_qui_n_a_pu_etre_lu()
{
    // Tells a file that could not be read at all from one read in part, for the warnings at
    // start-up and at the save alike.
    return CFG_illisible() ? "pimb.cfg could not be read." : "pimb.cfg could not be read whole.";
}

// The user's keys may still be in the file, which this run leaves alone: the user must know why
// they are not in use, and how to have them back.
void Signaler_un_CFG_illisible()
{
    std::vector<std::string> lines = {Ce_qui_n_a_pu_etre_lu(), "Its keys are the defaults for now,",
                                      "and the file will be left as it is", "when Pimbra quits."};
    // vostel cannot open a file that this program could not open either.
    if (!CFG_illisible()) {
        lines.emplace_back("vostel mends it, keeping the keys");
        lines.emplace_back("that it can read.");
    }
    Warning_message(lines);
}

// The names, a few to a line.
std::vector<std::string> Lignes_de_noms(const std::vector<std::string_view>& names)
{
    constexpr std::size_t LONGUEUR_MAX = 34;
    // Starts with one empty line so that back() is valid from the first name.
    std::vector<std::string> lines(1);
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string name = std::string(names[index]) + (index + 1 < names.size() ? "," : ".");
        // The 1 counts the space between names, and the comma or full stop is already in name.
        // After 20 characters, a name of 13 with its comma still fits, as 20 + 1 + 13 = 34, while
        // one of 14 starts a new line. A name too long for any line stays whole on its own.
        if (!lines.back().empty() && lines.back().size() + 1 + name.size() > LONGUEUR_MAX)
            lines.emplace_back();
        lines.back() += (lines.back().empty() ? "" : " ") + name;
    }
    return lines;
}

// The keys were read, or the file had none, so it is written whole at the next save, and what it
// lost is said.
void Signaler_des_reglages_par_defaut(const std::vector<std::string_view>& names)
{
    // When the keys are among the lost settings, the text must not say that they are in use.
    const bool keys = std::ranges::find(names, "keys") != names.end();
    std::vector<std::string> lines = {"pimb.cfg could not be read whole.",
                                      keys ? "These settings are at their"
                                           : "Its keys are in use, but these",
                                      keys ? "defaults:" : "settings are at their defaults:"};
    for (std::string& line : Lignes_de_noms(names))
        lines.push_back(std::move(line));
    lines.emplace_back("The file is mended when Pimbra");
    lines.emplace_back("saves its settings.");
    Warning_message(lines);
}

void Signaler_le_CFG_au_demarrage()
{
    // A file to be left alone takes precedence, so the user gets one warning at most and is not
    // told of a mending that will not take place.
    if (CFG_a_laisser_tel_quel())
        Signaler_un_CFG_illisible();
    else if (const auto names = Reglages_par_defaut_du_CFG(); !names.empty())
        Signaler_des_reglages_par_defaut(names);
}

// Each file is written on its own, so that one that cannot be replaced costs the other nothing.
// The window is still open: what could not be written is said there, before the report.
void Sauver_les_reglages()
{
    // Both saves run before any result is looked at, because the error calls below may end the
    // process.
    const int cfg = Sauver_CFG();
    const int ini = Sauver_INI(Config);
    // A file left alone on purpose gets a warning but does not count as a failed write, so the
    // shut-down goes on.
    if (cfg == ERREUR_CFG_CORROMPU)
        Warning_message({Ce_qui_n_a_pu_etre_lu(), "It was left as it is."});
    const bool cfg_failed = cfg == ERREUR_SAUVEGARDE_CONFIG;
    if (cfg_failed && ini != SUCCES)
        Warning_message(
            {"Neither pimb.cfg nor pimb.ini", "could be written.", "Both were left as they were."});
    else if (cfg_failed)
        Warning_message({"pimb.cfg could not be written.", "It was left as it was."});
    else if (ini != SUCCES)
        Warning_message({"pimb.ini could not be written.", "It was left as it was."});
    // With both writes failed, the error of pimb.ini is reported before the fatal call for
    // pimb.cfg, or it would be lost.
    if (cfg_failed && ini != SUCCES)
        Rapporter_erreur(ini);
    if (cfg_failed)
        Erreur_fonction(cfg);
    if (ini != SUCCES)
        Erreur_fonction(ini);
}

} // namespace

int Executer_pimbra(const Arguments& arguments)
{
    Initialisation_du_programme(arguments);
    Signaler_le_CFG_au_demarrage();
    if (Un_fichier_a_ete_passe_en_parametre) {
        Charger_l_image_de_depart();
        // The flag still stands while the starting picture loads, and is down before the main loop
        // runs.
        Une_resolution_a_ete_passee_en_parametre = false;
    } else if (Config.Message_ouverture) {
        Bouton_Message_initial();
    }
    Gestion_principale();
    Fermeture_du_programme();
    return EXIT_SUCCESS;
}

void Initialisation_du_programme(const Arguments& arguments)
{
    Rechercher_drives();
    // Must come before the command line, whose picture replaces the main picture's directory set
    // here.
    Initialiser_les_repertoires();
    Initialiser_SDL();
    Initialisation_Texte();
    Definition_des_modes_video();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    Lier_les_tables();

    Charger_DAT();
    Charger_les_reglages();
    Habiller_l_interface();
    Copier_trame_predefinie(0);
    Remplacer_la_brosse({CM_Blanc}, 1, 1);

    // Needs Config for the default mode and Mode_video for the state of the one asked for. It
    // leaves its choice in Resolution_actuelle, which the next call opens.
    Analyse_de_la_ligne_de_commande(arguments);
    Initialiser_mode_video(Resolution_actuelle);
    // Follows the opening of the display because it reads Largeur_ecran and Hauteur_ecran.
    Creer_les_images();
    Afficher_le_premier_ecran();
}

void Fermeture_du_programme()
{
    // Undoes any change of directory since the start, such as the one made for a picture on the
    // command line.
    if (chdir(Repertoire_initial.c_str()) != 0)
        Erreur_fonction(ERREUR_REPERTOIRE_DEPART);
    if (Config.Sauvegarde_auto)
        Sauver_les_reglages();
    SDL_Quit();
}
