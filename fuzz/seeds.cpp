// Has the program write the first inputs: fuzz_seeds PICTURE_FOLDER SETTINGS_FOLDER
#include "common/program_directory.hpp"
#include "core/screen/errors.hpp"
#include "drawing/brush.hpp"
#include "picture_files/format_table.hpp"
#include "picture_files/load_save.hpp"
#include "settings/cfg_file.hpp"
#include "settings/ini_file.hpp"
#include "support/files.hpp"
#include "unattended.hpp"

#include <cstdlib>

namespace {

// Some writers choose their form by the colours used.
void Semer_les_images(const std::string& folder, int colours, const std::string& name)
{
    constexpr int width = 19;
    constexpr int height = 6;
    std::vector<u8> pixels;
    // Even rows change at each pixel and odd rows hold runs of seven, so the writers meet both.
    // With 16 colours, row 0 starts 0, 5, 10, and row 1 starts 2, 2 and then seven 3s.
    for (int i = 0; i < width * height; ++i)
        pixels.push_back((i / width % 2 == 0 ? i * 37 : i / 7) % colours);
    // The seed is saved from the brush, so the main picture is not touched.
    Remplacer_la_brosse(pixels, width, height);

    Principal_Commentaire = "A seed";
    Principal_Repertoire_fichier = folder;
    // The end is included, as NB_FORMATS is itself the number of a format.
    for (int format = FORMAT_PKM; format <= NB_FORMATS; ++format) {
        Principal_Format_fichier = format;
        Principal_Nom_fichier = name + '.' + Fiche_du_format(format).Format_Extension;
        Sauver_image(LA_BROSSE);
        Exiger(Erreur_fichier == FICHIER_OK, "every format takes the seed");
    }
}

void Semer_les_reglages(const std::string& folder)
{
    // These write into the program's own folder, so the files are copied to the requested one
    // afterwards.
    Exiger(Sauver_CFG() == SUCCES && Sauver_INI(Config) == SUCCES, "the settings are saved");
    for (const std::string name : {"/pimb.cfg", "/pimb.ini"})
        Ecrire_fichier(folder + name, Lire_fichier(Repertoire_du_programme + name));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return EXIT_FAILURE;
    Demarrer_sans_utilisateur();
    // The number of colours is also the file name, so the two passes do not overwrite each other.
    for (const int colours : {16, NB_COULEURS})
        Semer_les_images(argv[1], colours, std::to_string(colours));
    // Colours a step off the start-up ones, as a file may hold them.
    for (Fiche_couleur& colour : Principal_Palette)
        colour.Rouge += colour.Rouge < COMPOSANTE_MAX ? 1 : -1;
    // Same pixels as the pass with all the colours, under another name. Each red has moved by one,
    // downwards where it was at its maximum, and so stays in range.
    Semer_les_images(argv[1], NB_COULEURS, "near");
    Semer_les_reglages(argv[2]);
    return EXIT_SUCCESS;
}
