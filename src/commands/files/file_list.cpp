/*
 * Reads the current directory into the selector's list, sorts it and searches it. Reading drops
 * what the filter or the settings for hidden entries exclude, and stores each name both in full
 * and shortened to a fixed width. Searches use the full name: one wants an exact match, the other
 * scores each entry against a typed text and keeps the best.
 */
#include "commands/files/file_list.hpp"

#include "common/paths.hpp"
#include "core/state/config.hpp"
#include "core/ui/text.hpp"
#include "picture_files/format_table.hpp"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <functional>
#include <memory>
#include <numeric>
#include <sys/stat.h>

namespace {

constexpr std::size_t LONGUEUR_DU_RADICAL = 8;

// The parameters are unsigned because std::tolower is not defined for negative values, which a
// plain char beyond ASCII may have.
bool Meme_lettre(unsigned char a, unsigned char b)
{
    return std::tolower(a) == std::tolower(b);
}

// What follows the last dot; empty without one.
std::string_view Extension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? "" : name.substr(dot + 1);
}

// Padded to the width, or cut to it with a mark when it is longer than `longest`.
std::string Ajuster(std::string_view text, std::size_t width, std::size_t longest)
{
    std::string fitted(text);
    fitted.resize(width, ' ');
    // When `longest` is one less than `width`, a text that exactly fills the width is marked too.
    if (text.size() > longest)
        fitted.back() = GLYPHE_SUITE_A_DROITE;
    return fitted;
}

void Ajouter_element_a_la_liste(const std::string& name, bool directory)
{
    // The parent entry starts with a dot but does not count as hidden.
    const bool hidden = name.starts_with('.') && name != REPERTOIRE_PARENT;
    if (!hidden || (directory ? Config.Voir_repertoires_caches : Config.Voir_fichiers_caches))
        Liste_du_fileselect.push_back({Nom_formate(name), name, directory});
}

// Compared first by the start that the name shares with the text in any case, then by the
// characters of that start that agree case included, then by whether that start is the whole name.
// A name typed exactly thus beats every other, whatever its kind.
struct Ressemblance {
    // The defaulted comparison goes through the members in the order of their declaration, so that
    // order is the ranking.
    std::ptrdiff_t En_toute_casse;
    std::ptrdiff_t A_la_lettre;
    bool Nom_entier;
    auto operator<=>(const Ressemblance&) const = default;
};

// For the name "Cat.gif" and the text "cab" the shared start is "Ca", two characters, of which one
// agrees in case, and the name is not whole: the score is 2, 1, false.
Ressemblance Ressemblance_de(std::string_view name, std::string_view text)
{
    const auto [in_name, in_text] =
        std::mismatch(name.begin(), name.end(), text.begin(), text.end(), Meme_lettre);
    const bool whole = in_name == name.end() && in_text == text.end();
    const auto as_typed = std::inner_product(name.begin(), in_name, text.begin(), std::ptrdiff_t{0},
                                             std::plus<>(), std::equal_to<>());
    return {in_name - name.begin(), as_typed, whole};
}

} // namespace

void Lire_liste_des_fichiers(int format)
{
    const char* filter = format == FORMAT_TOUS ? "*" : Fiche_du_format(format).Format_Extension;
    // Emptied before the directory is opened, so a failure leaves an empty list and not that of
    // another directory.
    Detruire_liste_du_fileselect();
    const Repertoire_ouvert directory(opendir("."));
    if (!directory)
        return;
    while (const dirent* entry = readdir(directory.get())) {
        const std::string name = entry->d_name;
        struct stat status = {};
        // stat follows links: a link to a directory is listed as a directory, and one that leads
        // nowhere is skipped.
        if (name == "." || stat(name.c_str(), &status) != 0)
            continue;
        // Directories pass whatever the filter, so that one can still browse.
        if (S_ISDIR(status.st_mode) || (S_ISREG(status.st_mode) && VerifieExtension(name, filter)))
            Ajouter_element_a_la_liste(name, S_ISDIR(status.st_mode));
    }
}

void Trier_la_liste_des_fichiers()
{
    std::sort(Liste_du_fileselect.begin(), Liste_du_fileselect.end(),
              [](const Element_fileselect& a, const Element_fileselect& b) {
                  // Directories come first. Names compare by character code, so "Zoo" comes before
                  // "ant".
                  return a.Est_repertoire != b.Est_repertoire ? a.Est_repertoire
                                                              : a.Nom_complet < b.Nom_complet;
              });
}

void Detruire_liste_du_fileselect()
{
    // Pointers to entries, such as the result of Nom_correspondant_le_mieux_a, are no longer valid
    // after this.
    Liste_du_fileselect = std::vector<Element_fileselect>();
}

bool VerifieExtension(std::string_view name, std::string_view filter)
{
    if (filter.starts_with('*'))
        return true;
    std::string extension(Extension(name));
    // Brought to the filter's length, so "tiff" passes the filter "tif". A shorter extension is
    // filled with null characters, which match '?' but no letter.
    extension.resize(filter.size());
    return std::equal(filter.begin(), filter.end(), extension.begin(), [](char wanted, char found) {
        return wanted == '?' || Meme_lettre(wanted, found);
    });
}

std::string Nom_formate(std::string_view name)
{
    if (name.starts_with('.'))
        return Ajuster(name, LONGUEUR_NOM_ABREGE, LONGUEUR_NOM_ABREGE - 1);
    // The stem ends at the first dot while the extension follows the last: "cat.v2.gif" shows
    // "cat", padded to 8, then ".gif".
    const std::string_view stem = name.substr(0, name.find('.'));
    std::string shown = Ajuster(stem, LONGUEUR_DU_RADICAL, LONGUEUR_DU_RADICAL) + '.';
    shown += Extension(name);
    shown.resize(LONGUEUR_NOM_ABREGE, ' ');
    return shown;
}

int Position_fichier_dans_liste(std::string_view name)
{
    for (int index = 0; index < Liste_Nb_elements(); ++index)
        if (Liste_du_fileselect[index].Nom_complet == name)
            return index;
    // An absent name gives the first place, which callers cannot tell from a match there.
    return 0;
}

const Element_fileselect* Nom_correspondant_le_mieux_a(std::string_view text)
{
    const Element_fileselect* best = nullptr;
    Ressemblance best_score = {};
    for (const Element_fileselect& entry : Liste_du_fileselect) {
        // The setting that would leave this entry out of the search.
        const int other_kind = entry.Est_repertoire ? RECHERCHE_FICHIERS : RECHERCHE_REPERTOIRES;
        const Ressemblance score = Ressemblance_de(entry.Nom_complet, text);
        // The comparison is strict: an entry that shares no first letter with the text cannot beat
        // the empty score, so the result may be null, and of equal entries the first in the list
        // stays.
        if (Config.Recherche_rapide != other_kind && score > best_score) {
            best = &entry;
            best_score = score;
        }
    }
    return best;
}
