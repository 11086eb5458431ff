/*
 * Turns the help texts into C++ arrays of coded lines. Compiler_manuel passes each text file to
 * Lire_section, which has Coder_ligne replace every line by a type byte and one code byte a
 * character. Ecrire_litteral then writes the result as a string literal. Style_de decides from the
 * start of a line which characters, codes and length apply, so a character or line that does not
 * suit the help font stops the compilation with its place in the source.
 */
#include "manual.hpp"

#include "commands/help/help_font.hpp"
#include "glyphs.hpp"
#include "source_text.hpp"

#include <algorithm>
#include <iomanip>
#include <set>
#include <sstream>

namespace {

// Codes holds one byte for each character of Caracteres, in the same order. The position of a
// character in one is its index in the other, though its UTF-8 form may be longer than a byte.
struct Style {
    std::string_view Marque; // what a line of the file begins with
    Type_de_ligne_d_aide Type;
    std::size_t Longueur_max;
    std::string Caracteres; // in UTF-8
    std::string Codes;      // the byte of each
};

template <typename... Parts>
std::string Joindre(Parts... parts)
{
    return (std::string(parts) + ...);
}

const Style& Style_de(std::string_view line)
{
    static const std::string titles = Joindre(CARACTERES_DES_TITRES[0], CARACTERES_DES_TITRES[1]);
    static const std::string subtitles = Joindre(CARACTERES_DES_SOUS_TITRES, " ");
    // The empty mark must stay last: it matches any line, so the search always finds a style and
    // its result can be dereferenced. The first two cannot be confused, as "# " needs a space
    // where "## " has its second #.
    static const Style styles[] = {
        {"# ", LIGNE_TITRE, GLYPHES_PAR_LIGNE_D_AIDE / GLYPHES_PAR_LETTRE_DE_TITRE, titles, titles},
        {"## ", LIGNE_SOUS_TITRE, GLYPHES_PAR_LIGNE_D_AIDE, subtitles, subtitles},
        {"", LIGNE_NORMALE, GLYPHES_PAR_LIGNE_D_AIDE,
         Joindre(CARACTERES_DU_TEXTE, LETTRES_ACCENTUEES),
         Joindre(CARACTERES_DU_TEXTE, CODES_DES_LETTRES_ACCENTUEES)}};
    return *std::find_if(std::begin(styles), std::end(styles),
                         [&](const Style& style) { return line.starts_with(style.Marque); });
}

std::string Coder_ligne(std::string_view line, const Lieu& place)
{
    const Style& style = Style_de(line);
    const std::vector<std::string> known = Caracteres(style.Caracteres);
    std::string text;
    for (const std::string& character : Caracteres(line.substr(style.Marque.size()))) {
        const auto found = std::find(known.begin(), known.end(), character);
        if (found == known.end())
            throw Erreur_de_source(place,
                                   "the font has no '" + character + "' for this kind of line");
        text += style.Codes[found - known.begin()];
    }
    // At this point text has one byte a character and neither mark nor type, so its size is the
    // number of characters shown.
    if (text.size() > style.Longueur_max)
        throw Erreur_de_source(place, std::to_string(text.size()) + " characters, where " +
                                          std::to_string(style.Longueur_max) + " fit");
    // The type byte is there even for an empty line, so callers may take front() of any coded
    // line.
    return static_cast<char>(style.Type) + text;
}

// Octal escapes, since a hexadecimal one would swallow the letters after it.
void Ecrire_litteral(std::ostream& output, std::string_view text)
{
    output << '"';
    // Read as u8, the codes above 127 stay positive and so pass the test against '~'. A question
    // mark is escaped too, since two in a row could begin a trigraph.
    for (const u8 byte : text) {
        if (byte > '~' || byte == '"' || byte == '\\' || byte == '?')
            output << '\\' << std::oct << std::setw(3) << std::setfill('0') << int{byte};
        else
            output << byte;
    }
    output << '"';
}

std::string Nom_du_tableau(const std::filesystem::path& file)
{
    std::string name = "TEXTE_";
    // toupper is defined for unsigned char values, not for negative chars, hence u8.
    for (const u8 letter : file.stem().string())
        name += static_cast<char>(std::toupper(letter));
    return name;
}

} // namespace

std::vector<std::string> Lire_section(const std::filesystem::path& file)
{
    std::vector<std::string> lines;
    std::istringstream input(Lire_source(file));
    Lieu place = {file.string()};
    for (std::string line; std::getline(input, line);) {
        ++place.Ligne;
        lines.push_back(Coder_ligne(line, place));
        // A title fills two lines of the window. The second holds only its type, with no text.
        if (lines.back().front() == LIGNE_TITRE)
            lines.emplace_back(1, LIGNE_BAS_DU_TITRE);
    }
    if (lines.empty() || lines.front().front() != LIGNE_TITRE)
        throw Erreur_de_source({file.string(), 1}, "a section must begin with its title");
    return lines;
}

std::string Compiler_manuel(const std::filesystem::path& folder)
{
    // A directory is listed in no particular order; the set sorts the paths, so the same folder
    // gives the same header.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt")
            files.insert(entry.path());

    std::ostringstream output;
    output << "// Made by compile_assets from assets/help/: edit the text there.\n#pragma once\n";
    for (const std::filesystem::path& file : files) {
        output << "\nconstexpr const char* " << Nom_du_tableau(file) << "[] = {\n";
        for (const std::string& line : Lire_section(file)) {
            Ecrire_litteral(output << "    ", line);
            output << ",\n";
        }
        output << "};\n";
    }
    return output.str();
}
