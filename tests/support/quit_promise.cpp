#include "support/quit_promise.hpp"

#include "common/byte_io.hpp"
#include "common/paths.hpp"
#include "common/temporary_value.hpp"
#include "core/state/config.hpp"
#include "core/state/graphics.hpp"
#include "core/state/input.hpp"
#include "core/state/picture.hpp"
#include "core/state/windows.hpp"
#include "picture_files/colour_reduction.hpp"
#include "picture_files/file_palettes.hpp"
#include "picture_files/format_table.hpp"
#include "picture_files/saved_picture.hpp"
#include "picture_files/sinks.hpp"
#include "support/format_found.hpp"
#include "support/stage.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <new>
#include <sys/stat.h>
#include <tuple>

namespace {

struct Page_montree {
    const u8* Pixels;
    int Largeur;
    int Hauteur;
    const Fiche_palette& Palette;
    const std::string& Commentaire;
    std::string Fichier;
    const char* Nom;

    std::size_t Taille() const { return Nombre_de_pixels(Largeur, Hauteur); }
};

Page_montree Montrer(Page_de_l_ecran page)
{
    if (page == PAGE_DE_DEVANT)
        return {Principal_Ecran,
                Principal_Largeur_image,
                Principal_Hauteur_image,
                Principal_Palette,
                Principal_Commentaire,
                Joindre_chemin(Principal_Repertoire_fichier, Principal_Nom_fichier),
                "the page in front"};
    return {Brouillon_Ecran,
            Brouillon_Largeur_image,
            Brouillon_Hauteur_image,
            Brouillon_Palette,
            Brouillon_Commentaire,
            Joindre_chemin(Brouillon_Repertoire_fichier, Brouillon_Nom_fichier),
            "the page behind"};
}

// Blank, in the colours that it started with.
bool Sans_travail(const Page_montree& page)
{
    return page.Palette == Palette_defaut && std::all_of(page.Pixels, page.Pixels + page.Taille(),
                                                         [](u8 pixel) { return pixel == 0; });
}

struct Image_rendue {
    int Format = FORMAT_TOUS;
    int Largeur = 0;
    int Hauteur = 0;
    Octets Pixels;
    Fiche_palette Palette{};
    std::string Commentaire;
};

// The format's reader runs as it does for a brush, on a palette that the program has at start-up,
// with the palette cleared first or not; all that it touches of the program's state is given back.
std::optional<Image_rendue> Charger_comme_au_demarrage(const std::string& path, bool clear)
{
    const Fichier file = Ouvrir_en_lecture(path);
    const int format = file ? Format_trouve_au_demarrage(file.get()) : FORMAT_TOUS;
    if (format == FORMAT_TOUS || !Fiche_du_format(format).Format_Backup_done)
        return std::nullopt;

    auto lent = std::tie(Principal_Palette, Principal_Commentaire, Back_color, Ecran_original_X,
                         Ecran_original_Y, Chargement_en_cours);
    auto kept = std::tuple(Principal_Palette, Principal_Commentaire, Back_color, Ecran_original_X,
                           Ecran_original_Y, std::exchange(Chargement_en_cours, {}));
    const Valeur_temporaire sink(Pixel_de_chargement, Pixel_Chargement_dans_brosse);
    const Valeur_temporaire cleared(Config.Effacer_palette, clear);
    Principal_Palette = Palette_defaut;
    Principal_Commentaire.clear();
    std::rewind(file.get());
    try {
        // A file damaged after its header still gives a picture, which may be this one.
        std::ignore = Fiche_du_format(format).Format_Load(file.get());
    } catch (const std::bad_alloc&) {
    }
    Chargement& load = Chargement_en_cours;
    if (load.Largeur != 0 && !load.Buffer_image_24b.empty()) {
        Palette_64_to_256(Principal_Palette);
        if (Convert_bitmap_24B_to_256(load.Pixels.data(), load.Buffer_image_24b.data(),
                                      load.Largeur, load.Hauteur, Principal_Palette))
            Palette_256_to_64(Principal_Palette);
    }
    Image_rendue image = {format,
                          load.Largeur,
                          load.Hauteur,
                          std::move(load.Pixels),
                          Principal_Palette,
                          Principal_Commentaire};
    lent = std::move(kept);
    if (image.Largeur == 0)
        return std::nullopt;
    return image;
}

std::string En_mots(Fiche_couleur colour)
{
    return std::to_string(colour.Rouge) + ", " + std::to_string(colour.Vert) + ", " +
           std::to_string(colour.Bleu);
}

std::string Ce_que_la_lecture_perd(const Page_montree& page, bool clear)
{
    const auto image = Charger_comme_au_demarrage(page.Fichier, clear);
    if (!image)
        return "gives no picture back";
    const std::string as = std::string("read as ") +
                           Fiche_du_format(image->Format).Format_Extension +
                           " with Clear_palette " + (clear ? "on" : "off") + ", ";
    if (image->Largeur != page.Largeur || image->Hauteur != page.Hauteur)
        return as + "gives back a picture of " + std::to_string(image->Largeur) + " x " +
               std::to_string(image->Hauteur) + " instead of " + std::to_string(page.Largeur) +
               " x " + std::to_string(page.Hauteur);
    const auto differs =
        std::mismatch(page.Pixels, page.Pixels + page.Taille(), image->Pixels.begin());
    if (differs.first != page.Pixels + page.Taille()) {
        const auto at = differs.first - page.Pixels;
        return as + "gives back colour " + std::to_string(*differs.second) + " at " +
               std::to_string(at % page.Largeur) + ", " + std::to_string(at / page.Largeur) +
               " instead of " + std::to_string(*differs.first);
    }
    if (Fiche_du_format(image->Format).Format_Commentaire && image->Commentaire != page.Commentaire)
        return as + "gives back the comment \"" + image->Commentaire + "\" instead of \"" +
               page.Commentaire + "\"";
    const auto used = Image_a_sauver{page.Pixels, page.Largeur, page.Hauteur}.Couleurs_employees();
    for (int colour = 0; colour < NB_COULEURS; ++colour)
        if (used[colour] && image->Palette[colour] != page.Palette[colour])
            return as + "gives back colour " + std::to_string(colour) + " as " +
                   En_mots(image->Palette[colour]) + " instead of " + En_mots(page.Palette[colour]);
    return {};
}

// The settings of the next start may be either.
std::string Ce_que_le_fichier_perd(const Page_montree& page)
{
    std::string lost = Ce_que_la_lecture_perd(page, Config.Effacer_palette);
    if (lost.empty())
        lost = Ce_que_la_lecture_perd(page, !Config.Effacer_palette);
    return lost;
}

} // namespace

std::string Ce_que_perdrait_le_depart(Page_de_l_ecran which, const std::string& how)
{
    const Page_montree page = Montrer(which);
    if (Sans_travail(page))
        return {};
    const std::string lost = Ce_que_le_fichier_perd(page);
    if (lost.empty())
        return {};
    return std::string(page.Nom) + " holds work and Q " + how + ", but its file " + page.Fichier +
           " " + lost;
}

std::string Ce_que_Q_perdrait(Page_de_l_ecran which)
{
    if (!Se_quitte_sans_demander(which))
        return {};
    return Ce_que_perdrait_le_depart(which, "would let it go");
}

void Depart_de_Q::Commencer()
{
    asked = saved = {};
    quitting = true;
}

void Depart_de_Q::Question_posee()
{
    // The last answer about a page is the one that counts.
    if (quitting) {
        asked[Brouillon_a_l_ecran] = true;
        saved[Brouillon_a_l_ecran] = false;
    }
}

void Depart_de_Q::Page_sauvee()
{
    if (quitting)
        saved[Brouillon_a_l_ecran] = true;
}

void Depart_de_Q::Finir(const std::string& event)
{
    quitting = false;
    if (!Sortir_du_programme)
        return;
    for (const Page_de_l_ecran which : {PAGE_DE_DEVANT, PAGE_DE_DERRIERE}) {
        const bool spare = (which == PAGE_DE_DEVANT) == Brouillon_a_l_ecran;
        // Discarded by the user.
        if (asked[spare] && !saved[spare])
            continue;
        const std::string lost = Ce_que_perdrait_le_depart(
            which, saved[spare] ? "saved it and let it go" : "let it go without asking");
        if (!lost.empty())
            ADD_FAILURE() << "After " << event << ", Q quit: " << lost;
    }
}

void Garde_des_pages::Verifier()
{
    // A window holds its changes until it closes, and Q cannot be pressed meanwhile.
    if (Fenetre != 0)
        return;
    for (const Page_de_l_ecran which : {PAGE_DE_DEVANT, PAGE_DE_DERRIERE}) {
        std::optional<Vue>& last = checked[which];
        if (!Se_quitte_sans_demander(which)) {
            last.reset();
            continue;
        }
        const Page_montree page = Montrer(which);
        Vue seen = {page.Fichier, page.Largeur, page.Hauteur, page.Palette, page.Commentaire};
        struct stat status = {};
        if (stat(page.Fichier.c_str(), &status) == 0)
            seen.Etat_du_fichier = {
                static_cast<long long>(status.st_ino), status.st_size,
                status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
                status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
        Octets& pixels = checked_pixels[which];
        if (last == seen &&
            std::equal(page.Pixels, page.Pixels + page.Taille(), pixels.begin(), pixels.end()))
            continue;
        if (const std::string lost = Ce_que_Q_perdrait(which); !lost.empty())
            ADD_FAILURE() << "After " << Dernier_evenement() << ": " << lost;
        last = std::move(seen);
        pixels.assign(page.Pixels, page.Pixels + page.Taille());
    }
}
