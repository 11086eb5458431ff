/*
 * Saves the preferences by filling in the default text from pimb.dat, so that the comments and
 * layout written are the template's and not those of the present pimb.ini. Keys are visited in
 * table order, each line is found by the forward search, and its values are swapped in memory. The
 * file is replaced only once every name has been found.
 */
#include "settings/ini_file.hpp"

#include "common/byte_io.hpp"
#include "common/program_directory.hpp"
#include "common/safe_replace.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/video_modes.hpp"
#include "settings/ini_keys.hpp"
#include "settings/ini_text.hpp"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

bool Sauver_INI_char_in_value_alphabet(unsigned char character)
{
    return std::isalnum(character) != 0 || character == '$';
}

// Gives the text of value number `index`, knowing what the template has in its place.
using Redacteur = std::function<std::string(std::size_t index, std::string_view model)>;

// The template's line with its first `count` values replaced; spacing and comment stay.
std::string Sauver_INI_Set_value(std::string_view line, std::size_t count, const Redacteur& word)
{
    const auto* position = line.begin() + Debut_des_valeurs_INI(line);
    std::string result(line.begin(), position);
    for (std::size_t index = 0; index < count; ++index) {
        // Runs of letters, digits and '$' are the values, and what lies between them is copied.
        // With 16 and 5, "X = $FF, 10 ; note" becomes "X = $10, 5 ; note".
        const auto* first = std::find_if(position, line.end(), Sauver_INI_char_in_value_alphabet);
        const auto* last = std::find_if_not(first, line.end(), Sauver_INI_char_in_value_alphabet);
        result.append(position, first).append(word(index, {first, last}));
        position = last;
    }
    return result.append(position, line.end());
}

bool Remplir_cle(Texte_INI& text, std::string_view key, std::size_t count, const Redacteur& word)
{
    std::string* line = Atteindre_ligne_INI(text, key);
    // The new string is complete before it replaces the line that it was built from.
    if (line != nullptr)
        *line = Sauver_INI_Set_value(*line, count, word);
    return line != nullptr;
}

// A number keeps the base in which the template gives it.
std::string Rediger_nombre(int value, std::string_view model)
{
    std::ostringstream number;
    // Hexadecimal digits come out in lower case, so 255 gives $ff; the reader puts a line in upper
    // case before it parses it.
    if (model.starts_with('$'))
        number << '$' << std::hex;
    number << value;
    return number.str();
}

bool Sauver_INI_Set_values(Texte_INI& text, std::string_view key, const Valeurs_INI& values,
                           bool yes_or_no)
{
    return Remplir_cle(text, key, values.size(), [&](std::size_t index, std::string_view model) {
        if (yes_or_no)
            return std::string(values[index] != 0 ? "yes" : "no");
        return Rediger_nombre(values[index], model);
    });
}

bool Sauver_INI_Set_strings(Texte_INI& text, std::string_view key, const std::string& value)
{
    // The template's own word is ignored, and the value goes in as it stands.
    return Remplir_cle(text, key, 1, [&](std::size_t, std::string_view) { return value; });
}

bool Remplir_modele(Texte_INI& text, const Fiche_config& config)
{
    for (const Groupe_INI& group : Groupes_INI()) {
        if (Atteindre_ligne_INI(text, group.Nom) == nullptr)
            return false;
        for (const Cle_INI& key : group.Cles)
            if (!Sauver_INI_Set_values(text, key.Nom, key.Extraire(config), key.Oui_ou_non))
                return false;
    }
    const Fiche_mode_video& window = Mode_video[MODE_FENETRE];
    // Same order as in the reader, since the search cannot go back for the first name.
    return Sauver_INI_Set_strings(text, CLE_MODE_VIDEO, Libelle_mode(config.Mode_video_defaut)) &&
           Sauver_INI_Set_values(text, CLE_TAILLE_FENETRE, {window.Largeur, window.Hauteur}, false);
}

bool Sauver_INI_Flush(const Texte_INI& text, FILE* file)
{
    // The lines still have their own ends, so nothing is added between them.
    return std::all_of(text.Lignes.begin(), text.Lignes.end(), [file](const std::string& line) {
        return write_bytes(file, line.data(), line.size());
    });
}

} // namespace

int Sauver_INI(const Fiche_config& config)
{
    Texte_INI text;
    if (const int result = Lire_Modele_INI(text); result != SUCCES)
        return result;
    // A template that lacks a name stops the save before the user's file is touched.
    if (!Remplir_modele(text, config))
        return ERREUR_INI_CORROMPU;
    const bool saved = Remplacer_fichier(Resoudre_assign(FICHIER_INI),
                                         [&](FILE* file) { return Sauver_INI_Flush(text, file); });
    return saved ? SUCCES : ERREUR_SAUVEGARDE_INI;
}
