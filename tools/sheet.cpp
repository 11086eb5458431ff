/*
 * Reads a text file of drawn pictures and hands them out by name or all together. The constructor
 * sorts lines by their first word: ':' gives a character its pixel value, '@' names a band of
 * pictures side by side, and any other line is one row of each picture in the current band. Order
 * therefore matters: an ink must be given before a row uses it, and the names before their rows.
 * The pictures returned are references into the sheet and last no longer than it does.
 */
#include "sheet.hpp"

namespace {

// Stands in a band's row for a picture that has already ended.
constexpr std::string_view PLACE_VIDE = "|";

std::string Taille_en_texte(int width, int height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

Planche::Planche(const std::filesystem::path& file) : whole_file{file.string()}
{
    for (const Ligne_de_source& line : Lire_lignes(file)) {
        if (line.Mots[0] == ":")
            Lire_encre(line);
        else if (line.Mots[0] == "@")
            Lire_noms(line);
        else
            Lire_rangee(line);
    }
}

void Planche::Lire_encre(const Ligne_de_source& line)
{
    if (line.Mots.size() < 3 || line.Mots[1].size() != 1)
        throw Erreur_de_source(line.Origine, "expected ': character value'");
    // A character given again takes the new value for the rows that follow; rows already read keep
    // the old one.
    inks[line.Mots[1][0]] = static_cast<u8>(line.Nombre(2, NB_COULEURS - 1));
}

void Planche::Lire_noms(const Ligne_de_source& line)
{
    // Rows apply to the pictures from here to the end of the vector, so a new band closes the one
    // before.
    band_start = pictures.size();
    for (auto name = line.Mots.begin() + 1; name != line.Mots.end(); ++name) {
        // The size before the picture is added is the index it is about to get. emplace refuses a
        // name already present, even from another band.
        if (!indexes.emplace(*name, pictures.size()).second)
            throw Erreur_de_source(line.Origine, "'" + *name + "' is drawn twice");
        pictures.emplace_back().Origine = line.Origine;
    }
}

void Planche::Lire_rangee(const Ligne_de_source& line)
{
    const std::size_t count = pictures.size() - band_start;
    // Every picture of the band needs a word on every row. In a band of two where the first has 2
    // rows and the second 3, the third line begins with '|' to hold the first one's place.
    if (line.Mots.size() != count)
        throw Erreur_de_source(line.Origine, std::to_string(line.Mots.size()) + " rows for " +
                                                 std::to_string(count) + " names");
    for (std::size_t index = 0; index < count; ++index) {
        const std::string& row = line.Mots[index];
        if (row == PLACE_VIDE)
            continue;
        Dessin& picture = pictures[band_start + index];
        const int width = static_cast<int>(row.size());
        // The first row sets the width and the later ones must match it, which keeps Pixels equal
        // to Largeur times Hauteur.
        if (picture.Hauteur > 0 && width != picture.Largeur)
            throw Erreur_de_source(line.Origine, "'" + row + "' is not " +
                                                     std::to_string(picture.Largeur) +
                                                     " pixels wide like the rows above it");
        for (const char character : row) {
            // Tested before the lookup, because [] on a map would quietly add an unknown character
            // with value 0.
            if (!inks.contains(character))
                throw Erreur_de_source(line.Origine,
                                       std::string("unknown character '") + character + "'");
            picture.Pixels.push_back(inks[character]);
        }
        picture.Largeur = width;
        ++picture.Hauteur;
    }
}

const Dessin& Planche::Trouver(const std::string& name) const
{
    if (!Contient(name))
        throw Erreur_de_source(whole_file, "'" + name + "' is missing");
    return pictures[indexes.at(name)];
}

const Dessin& Planche::Trouver(const std::string& name, int width, int height) const
{
    const Dessin& picture = Trouver(name);
    // Callers read the pixels as blocks of a fixed size, so a picture of another size is refused,
    // not cropped or padded.
    if (picture.Largeur != width || picture.Hauteur != height)
        Refuser_taille(picture, "'" + name + "' must be " + Taille_en_texte(width, height));
    return picture;
}

const std::vector<Dessin>& Planche::Tous(std::size_t count) const
{
    // The pictures come in the order of the file and are used by position, so one too many or too
    // few is an error.
    if (pictures.size() != count)
        throw Erreur_de_source(whole_file, std::to_string(pictures.size()) + " pictures, not " +
                                               std::to_string(count));
    return pictures;
}

// Always throws, so callers may rely on the size after the call. The place reported is the line of
// names, as that is what Origine holds.
void Refuser_taille(const Dessin& picture, const std::string& expected)
{
    throw Erreur_de_source(picture.Origine, "a picture of " +
                                                Taille_en_texte(picture.Largeur, picture.Hauteur) +
                                                ": " + expected);
}
