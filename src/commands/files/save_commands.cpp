#include "commands/files/save_commands.hpp"

#include "commands/files/backup_copy.hpp"
#include "commands/files/file_identity.hpp"
#include "commands/files/file_selector.hpp"
#include "common/paths.hpp"
#include "core/screen/errors.hpp"
#include "core/state/config.hpp"
#include "core/ui/cursor_shape.hpp"
#include "core/ui/message_boxes.hpp"
#include "core/ui/toolbar.hpp"
#include "picture_files/format_table.hpp"

namespace {

// Returns whether the object's pixels are now in the file.
bool Sauver_avec_precautions(Objet_du_fichier object)
{
    Resoudre_le_nom_du_fichier(object);
    const bool replacing = Fichier_existe(Nom_fichier_complet());
    if (replacing && !Demande_de_confirmation("Erase old file ?"))
        return false;

    const Curseur_provisoire busy(FORME_CURSEUR_ATTENTE);
    if (replacing && Config.Copie_BAK && !Backup_du_fichier_sauvegarde()) {
        Erreur_fonction(ERREUR_NON_FATALE);
        return false;
    }
    Sauver_image(object);
    return Erreur_fichier == FICHIER_OK &&
           Fiche_du_format(Principal_Format_fichier).Format_Backup_done;
}

} // namespace

void Save_picture(Objet_du_fichier object)
{
    Travailler_sur_le_fichier_de(object, [=] {
        return Bouton_Load_ou_Save(SAUVEGARDE, object) && Sauver_avec_precautions(object);
    });
}

void Bouton_Save()
{
    Save_picture(L_IMAGE);
}

void Bouton_Autosave()
{
    Travailler_sur_le_fichier_de(L_IMAGE, [] { return Sauver_avec_precautions(L_IMAGE); });
    Desenclencher_bouton(BOUTON_SAVE);
}
