/*
 * Measures saving and loading the photograph in five formats, and reducing its 24-bit form to 256
 * colours. Constructing a Mesures_du_format registers both measures of a format: a save is
 * prepared by naming the picture, a load by writing the file as well. The bounds then refer to
 * these measures by name.
 */
#include "files_bench.hpp"

#include "picture_files/colour_reduction.hpp"
#include "picture_files/format_table.hpp"
#include "picture_files/load_save.hpp"

#include <stdexcept>

namespace {

void Exiger_la_reussite()
{
    // Without this check, a save or load that gave up early could pass for a fast one.
    if (Erreur_fichier != FICHIER_OK)
        throw std::runtime_error("cannot measure " + Principal_Nom_fichier);
}

void Sauver()
{
    Sauver_image(L_IMAGE);
    Exiger_la_reussite();
}

void Charger()
{
    Charger_image();
    Exiger_la_reussite();
}

void Reduire()
{
    Fiche_palette palette{};
    // The result goes straight into the page that the preparation has just made, and the local
    // palette is dropped.
    Convert_bitmap_24B_to_256(Principal_Ecran, Photographie_24_bits().data(), LARGEUR_DU_BANC,
                              HAUTEUR_DU_BANC, palette);
}

const Mesures_du_format pkm(FORMAT_PKM);
const Borne pkm_load("pkm load", 3);
const Borne pkm_save("pkm save", 5);

const Mesures_du_format lbm(FORMAT_LBM);
const Borne lbm_load("lbm load", 3);

const Mesures_du_format pcx(FORMAT_PCX);
// Its colours may follow its pixels, so a load reads it twice: once for the page, and once from
// the start-up colours against the page, to tell whether a fresh start would give it back.
const Borne pcx_load("pcx load", 5);

const Mesures_du_format bmp(FORMAT_BMP);
const Borne bmp_load("bmp load", 3);

const Mesures_du_format img(FORMAT_IMG);
const Borne img_load("img load", 3);

const Mesure reduction("24-bit reduction", Poser_la_photographie, Reduire);
const Borne reduction_bound("24-bit reduction", 15);

} // namespace

void Nommer_la_photographie(int format)
{
    Poser_la_photographie();
    Principal_Repertoire_fichier = Fichier_du_banc("");
    Principal_Nom_fichier = std::string("photograph.") + Fiche_du_format(format).Format_Extension;
    Principal_Format_fichier = format;
}

void Ecrire_la_photographie(int format)
{
    Nommer_la_photographie(format);
    Sauver();
}

Mesures_du_format::Mesures_du_format(int format)
{
    const std::string extension = Fiche_du_format(format).Format_Extension;
    // Both objects may go at the end of the constructor, since the benchmark library keeps the
    // closures, each with its own copy of the format. The names must match those given to Borne,
    // because a bound whose measure is not found is skipped.
    const Mesure save(extension + " save", std::bind_front(Nommer_la_photographie, format), Sauver);
    const Mesure load(extension + " load", std::bind_front(Ecrire_la_photographie, format),
                      Charger);
}
