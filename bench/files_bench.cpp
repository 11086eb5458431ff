#include "files_bench.hpp"

#include "picture_files/colour_reduction.hpp"
#include "picture_files/format_table.hpp"
#include "picture_files/load_save.hpp"

#include <stdexcept>

namespace {

void Exiger_la_reussite()
{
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
    Convert_bitmap_24B_to_256(Principal_Ecran, Photographie_24_bits().data(), LARGEUR_DU_BANC,
                              HAUTEUR_DU_BANC, palette);
}

const Mesures_du_format pkm(FORMAT_PKM);
const Borne pkm_load("pkm load", 3);
const Borne pkm_save("pkm save", 5);

const Mesures_du_format lbm(FORMAT_LBM);
const Borne lbm_load("lbm load", 3);

const Mesures_du_format pcx(FORMAT_PCX);
const Borne pcx_load("pcx load", 3);

const Mesure reduction("24-bit reduction", Poser_la_photographie, Reduire);
const Borne reduction_bound("24-bit reduction", 15);

} // namespace

Mesures_du_format::Mesures_du_format(int format)
{
    const std::string extension = Fiche_du_format(format).Format_Extension;
    const auto name_the_photograph = [=] {
        Poser_la_photographie();
        Principal_Repertoire_fichier = Fichier_du_banc("");
        Principal_Nom_fichier = "photograph." + extension;
        Principal_Format_fichier = format;
    };
    const auto write_the_file = [=] {
        name_the_photograph();
        Sauver();
    };
    const Mesure save(extension + " save", name_the_photograph, Sauver);
    const Mesure load(extension + " load", write_the_file, Charger);
}
