#include "picture_files/load_save.hpp"

#include "common/byte_io.hpp"
#include "common/paths.hpp"
#include "common/safe_replace.hpp"
#include "common/temporary_value.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/palette_output.hpp"
#include "core/state/config.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/graphics.hpp"
#include "core/ui/message_boxes.hpp"
#include "drawing/brush.hpp"
#include "drawing/page_files.hpp"
#include "drawing/pages.hpp"
#include "picture_files/colour_reduction.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/format_table.hpp"
#include "picture_files/formats/scx.hpp"
#include "picture_files/preview.hpp"
#include "picture_files/sinks.hpp"

#include <bitset>
#include <new>
#include <tuple>
#include <utility>

namespace {

// All that a reader may change besides its pixels.
auto Etat_expose()
{
    return std::tie(Principal_Palette, Principal_Commentaire, Back_color, Ecran_original_X,
                    Ecran_original_Y);
}
using Etat_conserve = std::tuple<Fiche_palette, std::string, u8, int, int>;

bool En_mode(Ecriture_de_pixel sink)
{
    return Pixel_de_chargement == sink;
}

// The format of the file: that of the filter when it fits, else the first that does. FORMAT_TOUS
// when no format knows the file.
int Reconnaitre_le_format(FILE* file, int filter)
{
    const auto fits = [&](int format) {
        std::rewind(file);
        return Fiche_du_format(format).Format_Test(file);
    };
    if (filter != FORMAT_TOUS && fits(filter))
        return filter;
    for (int format = FORMAT_PKM; format <= NB_FORMATS; ++format)
        if (fits(format))
            return format;
    return FORMAT_TOUS;
}

bool Decoder(const Fiche_format& format, FILE* file)
{
    if (format.Format_Backup_done) {
        Principal_Commentaire.clear();
        Ecran_original_X = Ecran_original_Y = 0;
    }
    std::rewind(file);
    try {
        return format.Format_Load(file);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool Reduire_les_couleurs()
{
    Chargement& load = Chargement_en_cours;
    if (load.Largeur == 0 || load.Buffer_image_24b.empty())
        return true;
    u8* indexed = En_mode(Pixel_Chargement_dans_brosse) ? load.Pixels.data() : Principal_Ecran;
    Palette_64_to_256(Principal_Palette);
    const bool reduced = Convert_bitmap_24B_to_256(indexed, load.Buffer_image_24b.data(),
                                                   load.Largeur, load.Hauteur, Principal_Palette);
    Palette_256_to_64(Principal_Palette);
    return reduced;
}

Resultat_de_fichier Lire(const Fiche_format& format, FILE* file)
{
    const bool decoded = Decoder(format, file);
    if (Reduire_les_couleurs() && decoded)
        return FICHIER_OK;
    if (Chargement_en_cours.Largeur != 0)
        return FICHIER_ENDOMMAGE;
    const bool brush_too_large =
        Chargement_en_cours.Memoire_insuffisante && En_mode(Pixel_Chargement_dans_brosse);
    return brush_too_large ? FICHIER_MEMOIRE_BROSSE : FICHIER_ECHEC;
}

bool Quelque_chose_est_arrive()
{
    return Erreur_fichier == FICHIER_OK || Erreur_fichier == FICHIER_ENDOMMAGE;
}

Image_a_sauver Pixels_de(Objet_du_fichier object)
{
    if (object == LA_BROSSE)
        return {Brosse.data(), Brosse_Largeur, Brosse_Hauteur};
    return {Principal_Ecran, Principal_Largeur_image, Principal_Hauteur_image};
}

// One rule when the picture is loaded and when it is saved: a file holds it when the program,
// just started, would load from it the picture's size, pixels and the colours that it uses.
bool Garde_toute_l_image(const Fiche_format& format)
{
    return !format.Format_Garde_tout || format.Format_Garde_tout(Pixels_de(L_IMAGE));
}

// What a freshly started program would load from the file, with its palette cleared first or not.
struct Lecture_a_froid {
    bool Memes_pixels; // as the page's, of those that the reading reached
    Fiche_palette Palette;
    std::bitset<NB_COULEURS> Couleurs_du_fichier;
    bool Effacement_demande;
    bool Pixels_selon_la_palette;
};

Lecture_a_froid Relire_au_demarrage(const Fiche_format& format, FILE* file, bool clear)
{
    Chargement_en_cours = {};
    Chargement_en_cours.Couleurs_seules = !format.Format_Couleurs_en_fin;
    {
        const Valeur_temporaire sink(Pixel_de_chargement, Pixel_Chargement_contre_la_page);
        const Valeur_temporaire cleared(Config.Effacer_palette, clear);
        Principal_Palette = Palette_defaut;
        std::ignore = Decoder(format, file);
    }
    const Chargement& load = Chargement_en_cours;
    return {!load.Pixels_differents, Principal_Palette, load.Couleurs_du_fichier,
            load.Effacement_demande, load.Pixels_selon_la_palette};
}

// A reader may leave an entry of the palette as the page before had it, or blacken it first when
// the settings ask for that, where a freshly started program has its start-up colour or black, and
// a hold-and-modify picture matches its pixels to those entries too. The rule above asks for the
// pixels and the colours that they use in any fresh start, whatever its settings, since they may
// change before the next one. So the reader runs again from the start-up colours, against the
// page, and stopped at its pixels unless they depend on the palette or colours follow them. The
// settings change nothing unless the reader blackens the palette and the page depends on an entry
// that the file leaves: only then does it run a third time, blackening. A reduced picture needs
// none of this: its colours all come from its pixels.
bool Redonne_la_page(const Fiche_format& format, FILE* file)
{
    if (!Chargement_en_cours.Buffer_image_24b.empty())
        return true;
    const Fiche_palette loaded = Principal_Palette;
    const Etat_conserve kept = Etat_expose();
    Chargement load = std::exchange(Chargement_en_cours, {});
    const std::bitset<NB_COULEURS> used = Pixels_de(L_IMAGE).Couleurs_employees();
    const auto gives_the_page = [&](const Lecture_a_froid& fresh) {
        for (int colour = 0; colour < NB_COULEURS; ++colour)
            if (used[colour] && fresh.Palette[colour] != loaded[colour])
                return false;
        return fresh.Memes_pixels;
    };

    const Lecture_a_froid unclear = Relire_au_demarrage(format, file, false);
    bool held = gives_the_page(unclear);
    const bool left_entries_matter =
        unclear.Pixels_selon_la_palette || (used & ~unclear.Couleurs_du_fichier).any();
    if (held && unclear.Effacement_demande && left_entries_matter)
        held = gives_the_page(Relire_au_demarrage(format, file, true));

    Etat_expose() = kept;
    Chargement_en_cours = std::move(load);
    return held;
}

// A fresh start tries the formats in their order, with no filter.
bool Reconnu_au_demarrage(int format, FILE* file)
{
    return Reconnaitre_le_format(file, FORMAT_TOUS) == format;
}

// The rule above, for the file that was just read in that format through the selector's filter.
bool Le_fichier_lu_redonne_la_page(int format, FILE* file)
{
    const Fiche_format& row = Fiche_du_format(format);
    return Garde_toute_l_image(row) &&
           (Principal_Format == FORMAT_TOUS || Reconnu_au_demarrage(format, file)) &&
           Redonne_la_page(row, file);
}

void Livrer_l_image(int format, FILE* file)
{
    if (!Quelque_chose_est_arrive()) {
        Download_infos_page_principal();
        return;
    }
    // A palette file leaves the page as the caller stored it, with the palette that it replaced,
    // one undo away, as it is behind a loaded picture. Its own colours change nothing, and leave
    // the page to the file that held it.
    const Fiche_format& row = Fiche_du_format(format);
    if (row.Format_Backup_done)
        Confier_la_page_a_son_fichier(Principal_Tenue, Le_fichier_lu_redonne_la_page(format, file));
    else
        Backup_de_la_palette();
    Principal_Format_fichier = format;
}

// After a save: a file that a fresh start takes for another format does not give the page back.
bool Se_relit_au_demarrage()
{
    const Fichier file = Ouvrir_en_lecture(Nom_fichier_complet());
    return file && Reconnu_au_demarrage(Principal_Format_fichier, file.get());
}

void Livrer_la_brosse()
{
    Chargement& load = Chargement_en_cours;
    if (load.Largeur != 0)
        Remplacer_la_brosse(std::move(load.Pixels), load.Largeur, load.Hauteur);
}

void Livrer_la_preview(int format, FILE* file)
{
    Remapper_fileselect();
    if (Chargement_en_cours.Largeur != 0)
        Dessiner_preview(format, filelength(file));
    else if (Erreur_fichier == FICHIER_OK)
        Dessiner_preview_palette();
}

} // namespace

std::string Nom_fichier_complet()
{
    return Joindre_chemin(Principal_Repertoire_fichier, Principal_Nom_fichier);
}

void Resoudre_le_nom_du_fichier(Objet_du_fichier object)
{
    if (Principal_Format_fichier != FORMAT_SCX || !Principal_Nom_fichier.ends_with('?'))
        return;
    Principal_Nom_fichier.back() = Lettre_SCx(Pixels_de(object).Largeur);
}

bool Charger_image()
{
    const bool preview = En_mode(Pixel_Chargement_dans_preview);
    const Fichier file = Ouvrir_en_lecture(Nom_fichier_complet());
    const int format = file ? Reconnaitre_le_format(file.get(), Principal_Format) : FORMAT_TOUS;
    Erreur_fichier = FICHIER_ECHEC;
    if (format == FORMAT_TOUS && preview)
        return false;

    const Etat_conserve before = Etat_expose();
    if (format != FORMAT_TOUS)
        Erreur_fichier = Lire(Fiche_du_format(format), file.get());
    if (!Quelque_chose_est_arrive())
        Etat_expose() = before;
    if (Chargement_en_cours.Memoire_insuffisante)
        Message_Memoire_insuffisante();
    if (Erreur_fichier != FICHIER_OK)
        Erreur_fonction(ERREUR_NON_FATALE);

    if (preview) {
        Livrer_la_preview(format, file.get());
        Etat_expose() = before;
    } else {
        if (En_mode(Pixel_Chargement_dans_brosse))
            Livrer_la_brosse();
        else
            Livrer_l_image(format, file.get());
        Set_palette(Principal_Palette);
    }
    return std::exchange(Chargement_en_cours, {}).Largeur != 0;
}

void Sauver_image(Objet_du_fichier object)
{
    const Fiche_format& format = Fiche_du_format(Principal_Format_fichier);
    Resoudre_le_nom_du_fichier(object);
    const bool saved = Remplacer_fichier(Nom_fichier_complet(), [&](FILE* file) {
        return format.Format_Save(file, Pixels_de(object));
    });
    Erreur_fichier = saved ? FICHIER_OK : FICHIER_ECHEC;
    if (!saved)
        Erreur_fonction(ERREUR_NON_FATALE);
    else if (object == L_IMAGE && format.Format_Backup_done)
        Confier_la_page_a_son_fichier(Principal_Tenue,
                                      Garde_toute_l_image(format) && Se_relit_au_demarrage());
}
