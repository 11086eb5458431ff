/*
 * Turns the words of the command line into start-up state: Resolution_actuelle for the video mode,
 * and the directory and name of the main picture. The configured mode goes in first and a /mode
 * argument replaces it, so the settings and the table of modes must be ready before the call.
 * Words other than /mode and the requests for help are taken as the path of a picture.
 */
#include "app/command_line.hpp"

#include "common/paths.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/command_line.hpp"
#include "core/state/config.hpp"
#include "core/state/picture.hpp"

#include <SDL.h>
#include <cstdlib>
#include <tuple>
#include <unistd.h>

namespace {

void Choisir_le_mode(const std::string& label)
{
    Une_resolution_a_ete_passee_en_parametre = true;
    Resolution_actuelle = Conversion_argument_mode(label);
    // A negative index means that the label matched no mode; it is tested first because the next
    // test indexes Mode_video with it.
    if (Resolution_actuelle < 0)
        Erreur_fonction(ERREUR_LIGNE_COMMANDE);
    else if ((Mode_video[Resolution_actuelle].Etat & MASQUE_ETAT_MODE) == ETAT_MODE_NON_SUPPORTE)
        Erreur_fonction(ERREUR_MODE_VIDEO_INTERDIT);
}

void Choisir_l_image(const std::string& path)
{
    // Made absolute before the chdir below, which would change what a relative path means. A
    // second picture is refused like a path that does not resolve.
    const auto absolute = Chemin_absolu(path);
    if (Un_fichier_a_ete_passe_en_parametre || !absolute) {
        Erreur_fonction(ERREUR_LIGNE_COMMANDE);
        return;
    }
    Un_fichier_a_ete_passe_en_parametre = true;
    Principal_Repertoire_fichier = Extraire_chemin(*absolute);
    Principal_Nom_fichier = Extraire_nom_fichier(*absolute);
    std::ignore = chdir(Principal_Repertoire_fichier.c_str());
}

} // namespace

void Analyse_de_la_ligne_de_commande(const Arguments& arguments)
{
    Resolution_actuelle = Config.Mode_video_defaut;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "/?" || word == "/h" || word == "/H" || word == "/help") {
            Afficher_syntaxe();
            SDL_Quit();
            std::exit(EXIT_SUCCESS);
        }
        // /mode uses up the next word too. As the last word it passes an empty label on, rather
        // than reading past the end.
        if (word == "/mode")
            Choisir_le_mode(++i < arguments.size() ? arguments[i] : "");
        else
            Choisir_l_image(word);
    }
}
