/*
 * Reads a text into lines and finds group and key names in it. Searches share one position,
 * Nb_lignes_vues, which only moves forward, so names must be asked for in the order in which the
 * text has them.
 */
#include "settings/ini_text.hpp"

#include "common/byte_io.hpp"
#include "common/program_directory.hpp"
#include "core/screen/errors.hpp"
#include "core/state/graphics.hpp"

#include <cctype>

namespace {

// A longer line is read in pieces, and each counts as a line.
constexpr int LONGUEUR_MAX_LIGNE = 1023;

} // namespace

Texte_INI Lire_texte_INI(FILE* file)
{
    Texte_INI text;
    std::array<char, LONGUEUR_MAX_LIGNE + 1> line{};
    while (std::fgets(line.data(), line.size(), file) != nullptr)
        text.Lignes.emplace_back(line.data());
    return text;
}

int Lire_Modele_INI(Texte_INI& text)
{
    const Fichier file = Ouvrir_en_lecture(Resoudre_assign("PROGDIR:pimb.dat"));
    if (!file)
        return ERREUR_DAT_ABSENT;
    if (!skip_bytes(file.get(), DEBUT_MODELE_INI))
        return ERREUR_DAT_CORROMPU;
    text = Lire_texte_INI(file.get());
    return SUCCES;
}

std::string Charger_INI_Clear_string(std::string_view line)
{
    std::string clean;
    // The comment is cut off first, so a name after ';' or '#' cannot match. The unsigned type
    // keeps toupper within its valid range.
    for (const unsigned char character : line.substr(0, line.find_first_of(";#\r\n")))
        if (character != ' ' && character != '\t')
            clean += static_cast<char>(std::toupper(character));
    return clean;
}

std::string* Atteindre_ligne_INI(Texte_INI& text, std::string_view name)
{
    const std::string pattern = Charger_INI_Clear_string(name);
    while (text.Nb_lignes_vues < text.Lignes.size()) {
        // Counted before the comparison, so the line returned is not searched again and the count
        // is its number, from 1.
        std::string& line = text.Lignes[text.Nb_lignes_vues++];
        if (Charger_INI_Clear_string(line).find(pattern) != std::string::npos)
            return &line;
    }
    return nullptr;
}

std::size_t Debut_des_valeurs_INI(std::string_view line)
{
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? 0 : equals + 1;
}
