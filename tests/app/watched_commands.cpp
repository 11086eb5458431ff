/*
 * Stands between the program and five of its functions, so that a test learns of saves, deletions
 * and quits as they happen. With the linker's wrap option, calls to such a function arrive at its
 * __wrap_ version, which does its noting and calls the original as __real_. A
 * Surveillance_des_commandes turns the noting on while it lives, and the quit, the question and
 * the named save report to one shared departure.
 */
#include "app/watched_commands.hpp"

#include "app/file_watch.hpp"
#include "commands/files/file_list.hpp"
#include "commands/files/save_commands.hpp"
#include "commands/files/selection_bar.hpp"
#include "support/quit_promise.hpp"
#include "support/stage.hpp"

#include <filesystem>
#include <string_view>

namespace {

// A plain flag and not a count, so the end of one watcher stops the noting for any other still
// alive.
bool watching = false;
Depart_de_Q departure;

} // namespace

Surveillance_des_commandes::Surveillance_des_commandes()
{
    watching = true;
}

Surveillance_des_commandes::~Surveillance_des_commandes()
{
    watching = false;
}

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the linker chooses
// these names, which are those of Sauver_image, Supprimer_l_element, Bouton_Quit, Ouvrir_fenetre
// and Sauver_l_image_sous_son_nom.
extern "C" {

// The number before each part is its length, 12 for Sauver_image and 16 for its parameter's type.
// Renaming either, or changing the parameters, changes the symbol here and in the linker's
// options.
void __real__Z12Sauver_image16Objet_du_fichier(Objet_du_fichier object);
void __wrap__Z12Sauver_image16Objet_du_fichier(Objet_du_fichier object)
{
    const std::string file = Nom_fichier_complet();
    __real__Z12Sauver_image16Objet_du_fichier(object);
    if (watching)
        Noter_une_sauvegarde(file, Erreur_fichier == FICHIER_OK);
}

bool __real__Z19Supprimer_l_elementv();
bool __wrap__Z19Supprimer_l_elementv()
{
    // The path is built before the call, while the entry still exists. Afterwards the pointer is
    // only compared with null, never followed.
    const Element_fileselect* entry = Determiner_element_de_la_liste();
    const std::string path = entry != nullptr
                                 ? (std::filesystem::current_path() / entry->Nom_complet).string()
                                 : std::string();
    const bool deleted = __real__Z19Supprimer_l_elementv();
    if (watching && entry != nullptr)
        Noter_une_suppression(path, deleted);
    return deleted;
}

void __real__Z11Bouton_Quitv();
void __wrap__Z11Bouton_Quitv()
{
    if (watching)
        departure.Commencer();
    __real__Z11Bouton_Quitv();
    if (watching)
        departure.Finir(Dernier_evenement());
}

void __real__Z14Ouvrir_fenetreiiSt17basic_string_viewIcSt11char_traitsIcEE(int width, int height,
                                                                           std::string_view title);
void __wrap__Z14Ouvrir_fenetreiiSt17basic_string_viewIcSt11char_traitsIcEE(int width, int height,
                                                                           std::string_view title)
{
    // The question is known by its title alone, so this text must stay equal to the window's.
    if (watching && title == "Quit ?")
        departure.Question_posee();
    __real__Z14Ouvrir_fenetreiiSt17basic_string_viewIcSt11char_traitsIcEE(width, height, title);
}

bool __real__Z27Sauver_l_image_sous_son_nom17Copie_de_l_ancien(Copie_de_l_ancien copy);
bool __wrap__Z27Sauver_l_image_sous_son_nom17Copie_de_l_ancien(Copie_de_l_ancien copy)
{
    departure.Page_sauvee();
    return __real__Z27Sauver_l_image_sous_son_nom17Copie_de_l_ancien(copy);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
