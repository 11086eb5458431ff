// Loads each input as a picture, as a brush and as a preview, and then as a freshly started program
// would, with and without a cleared palette: the picture is held by its file exactly when both of
// those give it back.
#include "common/byte_io.hpp"
#include "common/temporary_value.hpp"
#include "core/state/brush.hpp"
#include "core/state/config.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/window.hpp"
#include "drawing/page_files.hpp"
#include "drawing/pages.hpp"
#include "picture_files/format_table.hpp"
#include "picture_files/load_save.hpp"
#include "picture_files/sinks.hpp"
#include "support/format_found.hpp"
#include "unattended.hpp"

#include <algorithm>

namespace {

constexpr const char* NOM_DU_FICHIER = "input";
constexpr Fiche_palette PALETTE_D_UNE_AUTRE_IMAGE = {{{1, 2, 3}, {63, 63, 63}, {20, 30, 40}}};

// The palette before each load: that of another picture, or the start-up one.
Fiche_palette Palette_de_depart;

bool Est_sur_6_bits(Fiche_couleur colour)
{
    return std::max({colour.Rouge, colour.Vert, colour.Bleu}) <= COMPOSANTE_MAX;
}

// Always from the same state, so that a finding can be replayed by itself.
Resultat_de_fichier Charger(Ecriture_de_pixel sink)
{
    Principal_Palette = Palette_de_depart;
    Principal_Nom_fichier = NOM_DU_FICHIER;
    Upload_infos_page_principal();
    const u8* page = Principal_Ecran;
    Pixel_de_chargement = sink;
    Charger_image();

    Exiger(std::all_of(Principal_Palette.begin(), Principal_Palette.end(), Est_sur_6_bits),
           "components are 0..63");
    if (Erreur_fichier == FICHIER_ECHEC || sink == Pixel_Chargement_dans_preview)
        Exiger(Principal_Ecran == page && Principal_Palette == Palette_de_depart,
               "a refused file or a preview changes nothing");
    return Erreur_fichier;
}

bool La_brosse_egale_l_image()
{
    return Brosse_Largeur == Principal_Largeur_image && Brosse_Hauteur == Principal_Hauteur_image &&
           std::equal(Brosse.begin(), Brosse.end(), Principal_Ecran);
}

// Whether a fresh start, whose filter takes every format, loads the page from the input: its
// pixels, and the colours that they use. The brush receives it, so that the page stays.
bool Un_depart_redonne_la_page(bool clear)
{
    const Fiche_palette page_palette = Principal_Palette;
    const Valeur_temporaire cleared(Config.Effacer_palette, clear);
    const Valeur_temporaire filter(Principal_Format, FORMAT_TOUS);
    const Valeur_temporaire sink(Pixel_de_chargement, Pixel_Chargement_dans_brosse);
    Principal_Palette = Palette_defaut;
    Charger_image();
    const Fiche_palette fresh = std::exchange(Principal_Palette, page_palette);
    if (!La_brosse_egale_l_image())
        return false;
    const auto used =
        Image_a_sauver{Brosse.data(), Brosse_Largeur, Brosse_Hauteur}.Couleurs_employees();
    for (int colour = 0; colour < NB_COULEURS; ++colour)
        if (used[colour] && fresh[colour] != page_palette[colour])
            return false;
    return true;
}

// The driver's answer, held or to be saved, against what two fresh starts give. A page that some
// fresh start does not give back must be left to be saved. One that both give back is held, when
// the load succeeded in a format that keeps the whole picture and that a fresh start finds too.
void Verifier_la_tenue(Resultat_de_fichier picture)
{
    const int format = Principal_Format_fichier;
    const Fiche_format& row = Fiche_du_format(format);
    const bool whole =
        !row.Format_Garde_tout ||
        row.Format_Garde_tout({Principal_Ecran, Principal_Largeur_image, Principal_Hauteur_image});
    const bool held = !Principal_Image_modifiee();
    const bool given_back = Un_depart_redonne_la_page(false) && Un_depart_redonne_la_page(true);
    if (held)
        Exiger(given_back, "a page held by its file is what every fresh start loads");
    const Fichier file = Ouvrir_en_lecture(Dans_le_dossier(NOM_DU_FICHIER));
    const bool found_alike = file && Format_trouve_au_demarrage(file.get()) == format;
    if (picture == FICHIER_OK && whole && given_back && found_alike)
        Exiger(held, "a page that every fresh start loads alike is held by its file");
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
    // The input's size chooses the filter, the palette before and the setting.
    Principal_Format = static_cast<int>(size % (NB_FORMATS + 1));
    const std::size_t choice = size / (NB_FORMATS + 1);
    Palette_de_depart = choice % 2 != 0 ? Palette_defaut : PALETTE_D_UNE_AUTRE_IMAGE;
    Config.Effacer_palette = choice / 2 % 2 != 0;
    Initialiser_les_listes_de_backups_en_debut_de_programme(2, 1, 1);

    const Resultat_de_fichier preview = Charger(Pixel_Chargement_dans_preview);
    const Resultat_de_fichier brush = Charger(Pixel_Chargement_dans_brosse);
    const Resultat_de_fichier picture = Charger(Pixel_Chargement_dans_ecran_courant);
    // A palette file makes a page too, so that the old palette is one undo away, but no brush.
    if (Principal_Backups.Nb_pages_allouees() > 1) {
        Exiger(preview == picture && brush == picture, "the three modes agree on the result");
        if (Fiche_du_format(Principal_Format_fichier).Format_Backup_done) {
            Exiger(La_brosse_egale_l_image(), "a brush and a picture get the same pixels");
            Verifier_la_tenue(picture);
        }
    }
    return 0;
}
