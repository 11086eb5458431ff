/*
 * Maps a character of a help line to the number of its glyph in Fonte_help. The font is four runs
 * in a row, text, accents, subtitles and titles, and each run starts where the one before it ends,
 * so adding a character to one table shifts the glyphs of the runs after it.
 */
#include "commands/help/help_font.hpp"

namespace {

constexpr std::size_t ABSENT = std::string_view::npos;

constexpr std::size_t GLYPHE_VIDE = 0;
constexpr std::size_t PREMIER_ACCENT = CARACTERES_DU_TEXTE.size();
constexpr std::size_t PREMIER_SOUS_TITRE = PREMIER_ACCENT + CODES_DES_LETTRES_ACCENTUEES.size();
constexpr std::size_t PREMIER_TITRE = PREMIER_SOUS_TITRE + CARACTERES_DES_SOUS_TITRES.size();

std::size_t Glyphe_parmi(std::string_view characters, std::size_t first, char character)
{
    const std::size_t rank = characters.find(character);
    return rank == ABSENT ? GLYPHE_VIDE : first + rank;
}

std::size_t Glyphe_de_texte(char character)
{
    const std::size_t rank = CARACTERES_DU_TEXTE.find(character);
    return rank != ABSENT ? rank
                          : Glyphe_parmi(CODES_DES_LETTRES_ACCENTUEES, PREMIER_ACCENT, character);
}

// With 22 letters in the first batch, half is 44: 'B', of rank 1, gives PREMIER_TITRE + 2, or + 46
// for its lower half, and the second batch starts at + 88.
std::size_t Glyphe_de_titre(char character, bool lower_half)
{
    std::size_t first = PREMIER_TITRE;
    for (const std::string_view batch : CARACTERES_DES_TITRES) {
        const std::size_t half = GLYPHES_PAR_LETTRE_DE_TITRE * batch.size();
        if (const std::size_t rank = batch.find(character); rank != ABSENT)
            return first + (lower_half ? half : 0) + GLYPHES_PAR_LETTRE_DE_TITRE * rank;
        first += 2 * half;
    }
    // The second batch holds the space, so this recurses once at most.
    return Glyphe_de_titre(' ', lower_half);
}

} // namespace

int Glyphe_d_aide(Type_de_ligne_d_aide type, char character)
{
    if (type == LIGNE_NORMALE)
        return static_cast<int>(Glyphe_de_texte(character));
    if (type == LIGNE_SOUS_TITRE)
        return static_cast<int>(
            Glyphe_parmi(CARACTERES_DES_SOUS_TITRES, PREMIER_SOUS_TITRE, character));
    return static_cast<int>(Glyphe_de_titre(character, type == LIGNE_BAS_DU_TITRE));
}
