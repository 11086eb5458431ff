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
#include "picture_files/format_table.hpp"

namespace {

std::string Fichier_du_brouillon()
{
    return Joindre_chemin(Brouillon_Repertoire_fichier, Brouillon_Nom_fichier);
}

// Returns whether the object's pixels are now in the file. Whatever else takes the place of
// `picture_file`, the file that held the picture, leaves the picture to be saved; and whatever
// takes the place of the spare page's file leaves the spare page to be saved.
bool Sauver_avec_precautions(Objet_du_fichier object, const std::string& picture_file)
{
    Resoudre_le_nom_du_fichier(object);
    const bool replacing = Fichier_existe(Nom_fichier_complet());
    if (replacing && !Demande_de_confirmation("Erase old file ?"))
        return false;
    // Asked before a backup copy takes the old file away.
    const bool over_the_picture = replacing && Meme_fichier(Nom_fichier_complet(), picture_file);
    const bool over_the_spare =
        replacing && Meme_fichier(Nom_fichier_complet(), Fichier_du_brouillon());

    const Curseur_provisoire busy(FORME_CURSEUR_ATTENTE);
    if (replacing && Config.Copie_BAK && !Backup_du_fichier_sauvegarde()) {
        Erreur_fonction(ERREUR_NON_FATALE);
        return false;
    }
    Sauver_image(object);
    if (Erreur_fichier != FICHIER_OK)
        return false;
    const bool pixels = Fiche_du_format(Principal_Format_fichier).Format_Backup_done;
    if (over_the_picture && !(object == L_IMAGE && pixels))
        Principal_Image_modifiee = true;
    if (over_the_spare)
        Brouillon_Image_modifiee = true;
    return pixels;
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
