/*
 * Times reading the file list again in a directory of 2,000 files and in one of 20,000, and bounds
 * the ratio of the two, so that it is the growth that is checked.
 */
#include "commands/files/browsing.hpp"
#include "commands/files/file_list.hpp"
#include "harness.hpp"
#include "support/files.hpp"

#include <filesystem>

namespace {

template <int Count>
void Entrer_dans_un_repertoire()
{
    const std::string directory = Fichier_du_banc("directory of " + std::to_string(Count));
    // This is false once the folder exists, so the files are written for the first repetition
    // only.
    const bool fresh = std::filesystem::create_directory(directory);
    std::filesystem::current_path(directory);
    for (int number = 0; fresh && number < Count; ++number)
        Ecrire_texte("picture " + std::to_string(number) + ".pkm", "");
    Detruire_liste_du_fileselect();
}

const Mesure small("directory of 2,000", Entrer_dans_un_repertoire<2000>, Relire_liste_fichiers);
const Mesure large("directory of 20,000", Entrer_dans_un_repertoire<20000>, Relire_liste_fichiers);

// Growth as n log n gives 13, and as n squared 100.
const Borne growth("directory of 20,000", 20, "directory of 2,000");

} // namespace
