#include "support/picture_files.hpp"

#include "common/paths.hpp"
#include "common/temporary_value.hpp"
#include "core/screen/cursor_pair.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/pages.hpp"
#include "picture_files/sinks.hpp"

namespace {

void Nommer(const std::string& path)
{
    Principal_Repertoire_fichier = Extraire_chemin(path);
    Principal_Nom_fichier = Extraire_nom_fichier(path);
}

} // namespace

Resultat_de_fichier Sauver_sous(const std::string& path, int format, Objet_du_fichier object)
{
    Nommer(path);
    Principal_Format_fichier = format;
    Sauver_image(object);
    return Erreur_fichier;
}

Resultat_de_fichier Charger_depuis(const std::string& path, Objet_du_fichier object)
{
    Executer([&] {
        const Curseur_masque hidden;
        const Valeur_temporaire sink(Pixel_de_chargement, object == L_IMAGE
                                                              ? Pixel_Chargement_dans_ecran_courant
                                                              : Pixel_Chargement_dans_brosse);
        Upload_infos_page_principal();
        Nommer(path);
        Charger_image();
        Tout_reafficher();
    });
    // The box that says there is not enough memory.
    if (Fenetre != 0)
        Presser(SDLK_RETURN);
    return Erreur_fichier;
}
