/*
 * Reads a text file whole, cuts it into lines of whitespace-separated words and keeps each line's
 * file and number with it. Number parsing reuses that origin, so a bad word is refused with its
 * place.
 */
#include "source_text.hpp"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::string Nom_du_lieu(const Lieu& place)
{
    return place.Ligne > 0 ? place.Fichier + ":" + std::to_string(place.Ligne) : place.Fichier;
}

} // namespace

Erreur_de_source::Erreur_de_source(const Lieu& place, const std::string& reason)
    : std::runtime_error(Nom_du_lieu(place) + ": " + reason)
{
}

int Ligne_de_source::Nombre(std::size_t index, int maximum) const
{
    const std::string& word = Mots.at(index);
    const char* const end = word.data() + word.size();
    // Starts at -1 because from_chars leaves value untouched on overflow while still moving ptr
    // past the digits; the value < 0 test then refuses it.
    int value = -1;
    if (std::from_chars(word.data(), end, value).ptr != end || value < 0 || value > maximum)
        throw Erreur_de_source(Origine, "'" + word + "' is not a number from 0 to " +
                                            std::to_string(maximum));
    return value;
}

std::string Lire_source(const std::filesystem::path& file)
{
    std::ifstream input(file, std::ios::binary);
    if (!input)
        throw Erreur_de_source({file.string()}, "cannot be read");
    return {std::istreambuf_iterator<char>(input), {}};
}

std::vector<Ligne_de_source> Lire_lignes(const std::filesystem::path& file)
{
    std::vector<Ligne_de_source> lines;
    std::istringstream input(Lire_source(file));
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        std::istringstream words(text);
        // Counted before filtering, so skipped lines still advance the number and it matches an
        // editor's.
        Ligne_de_source line = {{file.string(), ++number},
                                {std::istream_iterator<std::string>(words), {}}};
        // The emptiness test must come first; Mots[0] does not exist on a blank line.
        if (!line.Mots.empty() && line.Mots[0][0] != ';')
            lines.push_back(std::move(line));
    }
    return lines;
}
