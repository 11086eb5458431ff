#include "commands/files/load_commands.hpp"

#include "commands/files/file_identity.hpp"
#include "commands/files/file_selector.hpp"
#include "commands/screen/best_video_mode.hpp"
#include "common/temporary_value.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/command_line.hpp"
#include "core/state/config.hpp"
#include "core/state/drawing_modes.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/magnifier.hpp"
#include "core/state/view.hpp"
#include "core/ui/cursor_shape.hpp"
#include "core/ui/display_switch.hpp"
#include "core/ui/message_boxes.hpp"
#include "core/ui/toolbar.hpp"
#include "core/view/view_geometry.hpp"
#include "drawing/page_files.hpp"
#include "drawing/pages.hpp"
#include "drawing/tools/grabs.hpp"
#include "picture_files/sinks.hpp"

namespace {

bool Peut_abandonner_l_image(std::string_view question)
{
    return !Principal_Image_modifiee() || Demande_de_confirmation(question);
}

void Cadrer_la_nouvelle_image(bool may_change_mode)
{
    const Curseur_masque hidden;
    Loupe_Mode = false;
    Principal_Decalage_X = Principal_Decalage_Y = 0;
    if (may_change_mode)
        if (const int mode = Meilleur_mode_video(); mode != Resolution_actuelle)
            Initialiser_mode_video(mode);
    Recadrer_les_vues();
}

// The functions below answer whether pixels have arrived.

bool Charger_l_image(bool may_change_mode)
{
    const Curseur_provisoire busy(FORME_CURSEUR_ATTENTE);
    const bool loaded = Charger_image();
    if (loaded)
        Cadrer_la_nouvelle_image(may_change_mode);
    return loaded;
}

bool Lire_la_brosse(bool with_its_palette)
{
    const Curseur_provisoire busy(FORME_CURSEUR_ATTENTE);
    const Valeur_temporaire sink(Pixel_de_chargement, Pixel_Chargement_dans_brosse);
    const Fiche_palette palette = Principal_Palette;
    const bool loaded = Charger_image();
    if (!with_its_palette)
        Principal_Palette = palette;
    return loaded;
}

bool Charger_la_brosse()
{
    if (!Lire_la_brosse(Demande_de_confirmation("Use the palette of the brush?")))
        return false;
    const Curseur_masque hidden;
    Tiling_Decalage_X = Tiling_Decalage_Y = 0;
    Peindre_avec_la_brosse();
    return true;
}

bool Choisir_et_charger(Objet_du_fichier object)
{
    if (!Bouton_Load_ou_Save(CHARGEMENT, object))
        return false;
    if (object == LA_BROSSE)
        return Charger_la_brosse();
    return Peut_abandonner_l_image("Discard unsaved changes?") &&
           Charger_l_image(Config.Resolution_automatique);
}

void Charger_sans_selecteur(const Identite_de_fichier& file)
{
    Upload_infos_page_principal();
    Travailler_sur_le_fichier_de(L_IMAGE, [&] {
        Nommer_l_image(file);
        // A mode given on the command line holds against the reloads of a picture, the first
        // one at start-up included; a picture chosen in the selector may still change it.
        return Charger_l_image(Config.Resolution_automatique &&
                               !Une_resolution_a_ete_passee_en_parametre);
    });
}

} // namespace

void Load_picture(Objet_du_fichier object)
{
    // The page that a load pushes back keeps the name and the palette it has now.
    Upload_infos_page_principal();
    Travailler_sur_le_fichier_de(object, [=] { return Choisir_et_charger(object); });
    // Only now does the picture have its own name again, for the page in front.
    if (object == LA_BROSSE)
        Backup_de_la_palette();
}

void Bouton_Load()
{
    Load_picture(L_IMAGE);
}

void Bouton_Reload()
{
    if (Peut_abandonner_l_image("Discard unsaved changes ?"))
        Charger_sans_selecteur(Fichier_de_l_image());
    Desenclencher_bouton(BOUTON_LOAD);
}

void Charger_l_image_de_depart()
{
    // Whether it stays in front or one undo behind, a blank page saved under that name would
    // destroy the file.
    const Identite_de_fichier file = Fichier_de_l_image();
    Nommer_l_image({Principal_Repertoire_courant, NOM_DE_FICHIER_INITIAL, FORMAT_PKM});
    Charger_sans_selecteur(file);
}
