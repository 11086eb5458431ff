// Loads each input as a picture, as a brush and as a preview.
#include "core/state/brush.hpp"
#include "core/state/file_selector.hpp"
#include "core/ui/window.hpp"
#include "drawing/pages.hpp"
#include "picture_files/format_table.hpp"
#include "picture_files/load_save.hpp"
#include "picture_files/sinks.hpp"
#include "unattended.hpp"

#include <algorithm>

namespace {

constexpr const char* NOM_DU_FICHIER = "input";
constexpr Fiche_palette PALETTE_DE_DEPART = {{{1, 2, 3}, {63, 63, 63}, {20, 30, 40}}};

bool Est_sur_6_bits(Fiche_couleur colour)
{
    return std::max({colour.Rouge, colour.Vert, colour.Bleu}) <= COMPOSANTE_MAX;
}

// Always from the same state, so that a finding can be replayed by itself.
Resultat_de_fichier Charger(Ecriture_de_pixel sink)
{
    Principal_Palette = PALETTE_DE_DEPART;
    Principal_Nom_fichier = NOM_DU_FICHIER;
    Upload_infos_page_principal();
    const u8* page = Principal_Ecran;
    Pixel_de_chargement = sink;
    Charger_image();

    Exiger(std::all_of(Principal_Palette.begin(), Principal_Palette.end(), Est_sur_6_bits),
           "components are 0..63");
    if (Erreur_fichier == FICHIER_ECHEC || sink == Pixel_Chargement_dans_preview)
        Exiger(Principal_Ecran == page && Principal_Palette == PALETTE_DE_DEPART,
               "a refused file or a preview changes nothing");
    return Erreur_fichier;
}

bool La_brosse_egale_l_image()
{
    return Brosse_Largeur == Principal_Largeur_image && Brosse_Hauteur == Principal_Hauteur_image &&
           std::equal(Brosse.begin(), Brosse.end(), Principal_Ecran);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    Demarrer_sans_utilisateur();
    // A preview is drawn in the top window, which has the file selector's size.
    Ouvrir_fenetre(310, 200, "Preview");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const u8* data, std::size_t size)
{
    Deposer(NOM_DU_FICHIER, {data, size});
    Principal_Format = static_cast<int>(size % (NB_FORMATS + 1));
    Initialiser_les_listes_de_backups_en_debut_de_programme(2, 1, 1);

    const Resultat_de_fichier preview = Charger(Pixel_Chargement_dans_preview);
    const Resultat_de_fichier brush = Charger(Pixel_Chargement_dans_brosse);
    const Resultat_de_fichier picture = Charger(Pixel_Chargement_dans_ecran_courant);
    // A palette file makes a page too, so that the old palette is one undo away, but no brush.
    if (Principal_Backups.Nb_pages_allouees() > 1) {
        Exiger(preview == picture && brush == picture, "the three modes agree on the result");
        if (Fiche_du_format(Principal_Format_fichier).Format_Backup_done)
            Exiger(La_brosse_egale_l_image(), "a brush and a picture get the same pixels");
    }
    return 0;
}
