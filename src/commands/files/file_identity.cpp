/*
 * Lets a load or a save work on the picture or the brush through the same variables. For the
 * brush, the two sets of file information are exchanged before the work and again after it. A name
 * or comment that came to nothing is undone between the two exchanges, and the pages are checked
 * against the disk at the end.
 */
#include "commands/files/file_identity.hpp"

#include "common/paths.hpp"
#include "core/state/file_selector.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/page_files.hpp"

#include <utility>

namespace {

// A page whose file was deleted, in the selector or elsewhere, is held by no file.
void Oublier_le_fichier_disparu(Tenue_de_page& page, const std::string& file)
{
    if (Tenue_par_son_fichier(page) && !Fichier_existe(file))
        Laisser_la_page_a_sauver(page);
}

} // namespace

Identite_de_fichier Fichier_de_l_image()
{
    return {Principal_Repertoire_fichier, Principal_Nom_fichier, Principal_Format_fichier};
}

void Nommer_l_image(const Identite_de_fichier& file)
{
    Principal_Repertoire_fichier = file.Repertoire;
    Principal_Nom_fichier = file.Nom;
    Principal_Format_fichier = file.Format;
}

// Calling it twice restores the first state, so calls must come in pairs.
void Swapper_infos_selecteurs_image_et_brosse()
{
    std::swap(Principal_Repertoire_fichier, Brosse_Repertoire_fichier);
    std::swap(Principal_Nom_fichier, Brosse_Nom_fichier);
    std::swap(Principal_Format_fichier, Brosse_Format_fichier);
    std::swap(Principal_Commentaire, Brosse_Commentaire);
    auto main_selector = Selecteur_du_principal();
    auto brush_selector = Selecteur_de_la_brosse();
    main_selector.swap(brush_selector);
}

void Travailler_sur_le_fichier_de(Objet_du_fichier object, const std::function<bool()>& work)
{
    if (object == LA_BROSSE)
        Swapper_infos_selecteurs_image_et_brosse();
    // Taken after the exchange, so for the brush this is the brush's file. The old name must
    // likewise go back before the second exchange, or it would land on the picture.
    const Identite_de_fichier before = Fichier_de_l_image();
    // A comment typed for a save that is declined or fails belongs to no file either.
    const std::string comment = Principal_Commentaire;
    if (!work()) {
        Nommer_l_image(before);
        Principal_Commentaire = comment;
    }
    if (object == LA_BROSSE)
        Swapper_infos_selecteurs_image_et_brosse();
    // By now the Principal_ variables are the picture's again, whichever object was worked on.
    Oublier_le_fichier_disparu(Principal_Tenue, Nom_fichier_complet());
    Oublier_le_fichier_disparu(Brouillon_Tenue,
                               Joindre_chemin(Brouillon_Repertoire_fichier, Brouillon_Nom_fichier));
    Tout_reafficher();
}
