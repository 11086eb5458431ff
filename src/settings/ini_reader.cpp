/*
 * Loads the preferences from pimb.ini, or from the template when that cannot be opened. Each key
 * is found by a search that only moves down the text; its line is cleaned, split at the commas and
 * checked against the key's range, and the values go into a copy of the configuration. The
 * optional keys are read only when the required ones are all good, since their reading writes to
 * the global window mode.
 */
#include "settings/ini_file.hpp"

#include "common/byte_io.hpp"
#include "common/program_directory.hpp"
#include "core/screen/errors.hpp"
#include "core/screen/video_modes.hpp"
#include "core/state/input.hpp"
#include "core/state/screen.hpp"
#include "settings/ini_keys.hpp"
#include "settings/ini_text.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace {

constexpr int COTE_MAX_FENETRE = std::numeric_limits<i16>::max();

// One cleaned value: yes or no, a decimal number, or '$' and a hexadecimal one.
std::optional<int> Charger_INI_Get_value(std::string_view text)
{
    if (text == "YES" || text == "Y")
        return 1;
    // A lone '$' leaves from_chars no digits to read, so it is taken as 0 here.
    if (text == "NO" || text == "N" || text == "$")
        return 0;
    const bool hexadecimal = text.starts_with('$');
    const char* last = text.data() + text.size();
    u32 value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + (hexadecimal ? 1 : 0), last, value, hexadecimal ? 16 : 10);
    // Rejects an empty text, a sign, trailing characters as in 12X, and numbers that an int cannot
    // hold.
    if (error != std::errc{} || end != last || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return value;
}

// The cleaned text after the '=' of the key's line.
std::optional<std::string> Charger_INI_Get_string(Texte_INI& text, std::string_view key)
{
    const std::string* line = Atteindre_ligne_INI(text, key);
    if (line == nullptr)
        return std::nullopt;
    const std::string clean = Charger_INI_Clear_string(*line);
    return clean.substr(Debut_des_valeurs_INI(clean));
}

// The key's values, when there are exactly `count` of them. A comma may follow the last.
std::optional<Valeurs_INI> Charger_INI_Get_values(Texte_INI& text, std::string_view key,
                                                  std::size_t count)
{
    const std::string list = Charger_INI_Get_string(text, key).value_or("");
    Valeurs_INI values;
    // In "1,2," the last comma puts start at the size and ends the loop; in "1,,2" the empty
    // middle piece fails the whole list.
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const auto value = Charger_INI_Get_value(list.substr(start, end - start));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        start = end + 1;
    }
    // A line that was not found gave an empty list, whose count of 0 is what no key asks for.
    return values.size() == count ? std::optional(values) : std::nullopt;
}

bool Lire_cle(Texte_INI& text, const Cle_INI& key, Fiche_config& config)
{
    const auto values = Charger_INI_Get_values(text, key.Nom, key.Nb_valeurs);
    const auto in_range = [&](int value) { return value >= key.Minimum && value <= key.Maximum; };
    if (!values || !std::all_of(values->begin(), values->end(), in_range))
        return false;
    key.Ranger(config, *values);
    return true;
}

bool Lire_cles_obligatoires(Texte_INI& text, Fiche_config& config)
{
    for (const Groupe_INI& group : Groupes_INI()) {
        if (Atteindre_ligne_INI(text, group.Nom) == nullptr)
            return false;
        for (const Cle_INI& key : group.Cles)
            if (!Lire_cle(text, key, config))
                return false;
    }
    return true;
}

int Cote_de_fenetre(int asked, int min, int fallback)
{
    return asked >= min && asked <= COTE_MAX_FENETRE ? asked : fallback;
}

void Lire_cles_facultatives(Texte_INI& text, Fiche_config& config)
{
    // A search that finds nothing uses up the text: without a line for the video mode, the window
    // size is not found either.
    const std::string label = Charger_INI_Get_string(text, CLE_MODE_VIDEO).value_or("");
    const int mode = Conversion_argument_mode(label);
    config.Mode_video_defaut = mode >= 0 ? mode : MODE_FENETRE;

    // A size that is absent or malformed counts as two zeros, and each side is then judged on its
    // own.
    const auto size = Charger_INI_Get_values(text, CLE_TAILLE_FENETRE, 2).value_or(Valeurs_INI(2));
    Fiche_mode_video& window = Mode_video[MODE_FENETRE];
    window.Largeur = Cote_de_fenetre(size[0], LARGEUR_MIN_ECRAN, LARGEUR_FENETRE_INITIALE);
    window.Hauteur = Cote_de_fenetre(size[1], HAUTEUR_MIN_ECRAN, HAUTEUR_FENETRE_INITIALE);
}

} // namespace

int Charger_INI(Fiche_config& config)
{
    Ligne_INI = 0;
    Texte_INI text;
    if (const Fichier file = Ouvrir_en_lecture(Resoudre_assign(FICHIER_INI)))
        text = Lire_texte_INI(file.get());
    else if (const int result = Lire_Modele_INI(text); result != SUCCES)
        return result;

    // Nothing is taken from a file that is not whole, so that a failed reload changes nothing.
    Fiche_config read = config;
    // No key sets these two entries, so they get their fixed colours here.
    read.Couleurs_menu[MENU_NOIR] = {0, 0, 0};
    read.Couleurs_menu[MENU_BLANC] = {COMPOSANTE_MAX, COMPOSANTE_MAX, COMPOSANTE_MAX};
    const bool sound = Lire_cles_obligatoires(text, read);
    if (sound)
        Lire_cles_facultatives(text, read);
    // Lines are counted as they are handed out, so after a bad value this is the number of its
    // line; after a name that was not found, it is that of the last line.
    Ligne_INI = static_cast<int>(text.Nb_lignes_vues);
    if (!sound)
        return ERREUR_INI_CORROMPU;
    config = read;
    Mouse_Facteur_de_correction_X = config.Facteur_correction_X;
    Mouse_Facteur_de_correction_Y = config.Facteur_correction_Y;
    return SUCCES;
}
