#include "commands/files/save_commands.hpp"

#include "commands/files/backup_copy.hpp"
#include "commands/files/file_identity.hpp"
#include "commands/files/file_selector.hpp"
#include "common/paths.hpp"
#include "core/screen/errors.hpp"
#include "core/state/config.hpp"
#include "core/state/picture.hpp"
#include "core/ui/cursor_shape.hpp"
#include "core/ui/message_boxes.hpp"
#include "core/ui/toolbar.hpp"
#include "drawing/page_files.hpp"
#include "picture_files/format_table.hpp"

#include <algorithm>
#include <vector>

namespace {

// A page that a save may take the file of.
struct Page_en_jeu {
    std::string Fichier; // the file that its name gives
    Tenue_de_page& Tenue;
    const char* Nom; // as the questions call it
};

// The page shown is the picture until the user goes to the spare page.
Page_en_jeu Page_courante(const std::string& file)
{
    return {file, Principal_Tenue, Brouillon_a_l_ecran ? "the spare page" : "the picture"};
}

Page_en_jeu Page_de_derriere()
{
    return {Joindre_chemin(Brouillon_Repertoire_fichier, Brouillon_Nom_fichier), Brouillon_Tenue,
            Brouillon_a_l_ecran ? "the picture" : "the spare page"};
}

// The pages whose pixels this save does not write. `picture_file` is the current page's file.
std::vector<Page_en_jeu> Autres_pages(Objet_du_fichier object, const std::string& picture_file)
{
    std::vector<Page_en_jeu> pages = {Page_de_derriere()};
    if (object == LA_BROSSE || !Fiche_du_format(Principal_Format_fichier).Format_Backup_done)
        pages.push_back(Page_courante(picture_file));
    return pages;
}

bool Tient_de(const Page_en_jeu& page, const std::string& file)
{
    return Tenue_par_son_fichier(page.Tenue) && Meme_fichier(page.Fichier, file);
}

// The one file that held it now holds something else.
void Laisser_a_sauver(std::vector<Page_en_jeu>& pages, const std::string& file)
{
    for (Page_en_jeu& page : pages)
        if (Tient_de(page, file))
            Laisser_la_page_a_sauver(page.Tenue);
}

// "Erase old file ?", unless one of the files that would go holds another page: then the question
// says which, and whether its backup copy will hold it.
bool Confirmer(const std::vector<Page_en_jeu>& pages, const std::string& file,
               const std::string& backup)
{
    std::vector<const Page_en_jeu*> in_file;
    std::vector<const Page_en_jeu*> in_backup;
    for (const Page_en_jeu& page : pages) {
        if (Tient_de(page, file))
            in_file.push_back(&page);
        else if (!backup.empty() && Tient_de(page, backup))
            in_backup.push_back(&page);
    }
    if (in_file.empty() && in_backup.empty())
        return Demande_de_confirmation("Erase old file ?");
    // The old file becomes the backup, so only what the old backup held is lost.
    const bool lost = backup.empty() || !in_backup.empty();
    const auto& named = in_backup.empty() ? in_file : in_backup;
    const bool both = named.size() > 1;
    const std::string first = (in_backup.empty() ? "This file holds " : "Its backup holds ") +
                              std::string(both ? "both pages" : named.front()->Nom) + ".";
    const std::string what = both ? "them" : "that page";
    if (!lost)
        return Demande_de_confirmation(
            {first, "Only its backup copy will", "hold " + what + ". Replace it ?"});
    return Demande_de_confirmation(
        {first, "Once it is erased, no file will", "hold " + what + ". Erase it ?"});
}

// Returns whether the file was written. Pages that their files hold, and that the save does not
// write, are left to be saved when those files are replaced, the backup copy's included.
bool Ecrire_avec_precautions(Objet_du_fichier object, const std::string& picture_file,
                             Copie_de_l_ancien copy)
{
    Resoudre_le_nom_du_fichier(object);
    const std::string file = Nom_fichier_complet();
    std::vector<Page_en_jeu> pages = Autres_pages(object, picture_file);
    const bool replacing = Fichier_existe(file);
    const std::string backup_file = replacing && copy == COPIE_SI_REGLEE && Config.Copie_BAK
                                        ? Backup_distinct_du_fichier(file)
                                        : std::string();
    const bool backup = !backup_file.empty();
    if (replacing && !Confirmer(pages, file, backup_file))
        return false;

    const Curseur_provisoire busy(FORME_CURSEUR_ATTENTE);
    // The old file is copied now, but the copy takes the backup's name only once the new file is
    // whole, so that a failed save leaves both files as they were.
    Remplacement_en_attente backup_copy;
    if (backup) {
        backup_copy = Preparer_le_backup_du_fichier_sauvegarde();
        if (!backup_copy) {
            Erreur_fonction(ERREUR_NON_FATALE);
            return false;
        }
    }
    Sauver_image(object);
    if (Erreur_fichier != FICHIER_OK)
        return false;
    if (backup) {
        if (backup_copy.Valider())
            Laisser_a_sauver(pages, backup_file);
        else
            Erreur_fonction(ERREUR_NON_FATALE);
    }
    Laisser_a_sauver(pages, file);
    return true;
}

// Returns whether the object's pixels are now in the file.
bool Sauver_avec_precautions(Objet_du_fichier object, const std::string& picture_file)
{
    return Ecrire_avec_precautions(object, picture_file, COPIE_SI_REGLEE) &&
           Fiche_du_format(Principal_Format_fichier).Format_Backup_done;
}

} // namespace

void Save_picture(Objet_du_fichier object)
{
    // Named before a brush's file takes its place.
    const std::string picture_file = Nom_fichier_complet();
    Travailler_sur_le_fichier_de(object, [&] {
        return Bouton_Load_ou_Save(SAUVEGARDE, object) &&
               Sauver_avec_precautions(object, picture_file);
    });
}

void Bouton_Save()
{
    Save_picture(L_IMAGE);
}

void Bouton_Autosave()
{
    Travailler_sur_le_fichier_de(
        L_IMAGE, [] { return Sauver_avec_precautions(L_IMAGE, Nom_fichier_complet()); });
    Desenclencher_bouton(BOUTON_SAVE);
}

bool Sauver_l_image_sous_son_nom(Copie_de_l_ancien copy)
{
    return Ecrire_avec_precautions(L_IMAGE, Nom_fichier_complet(), copy);
}
