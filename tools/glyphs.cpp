/*
 * Gives the glyph of a UTF-8 character, taken from the sheet when it is drawn there and otherwise
 * built by laying an accent over a plain letter. Recette_de splits the character into the two
 * names to look up, and both Fonte_connait and Glyphe start from it. They have to agree, since a
 * caller may choose a sheet by the first and then draw with the second.
 */
#include "glyphs.hpp"

#include <algorithm>
#include <optional>

namespace {

// Accentuees and Lettres are matched by position, so both must hold the same number of characters
// in the same order.
struct Famille_accentuee {
    const char* Accent;
    std::string_view Accentuees;
    std::string_view Lettres; // the same characters without the accent
};

constexpr Famille_accentuee FAMILLES[] = {
    {"grave", "ÀÈÌÒÙàèìòù", "AEIOUaeıou"},
    {"acute", "ÁÉÍÓÚÝáéíóúý", "AEIOUYaeıouy"},
    {"circumflex", "ÂÊÎÔÛâêîôû", "AEIOUaeıou"},
    {"tilde", "ÃÑÕãñõ", "ANOano"},
    {"diaeresis", "ÄËÏÖÜäëïöüÿ", "AEIOUaeıouy"},
    {"ring", "Åå", "Aa"},
    {"cedilla", "Çç", "Cc"},
};

constexpr int RANGEES_D_ACCENT = 2;

struct Recette {
    std::string Lettre;
    std::string Accent;
};

std::optional<Recette> Recette_de(const std::string& character)
{
    for (const Famille_accentuee& family : FAMILLES) {
        // Positions are counted in characters because the byte lengths differ: À takes two bytes
        // and its A one, while ı takes two.
        const std::vector<std::string> accented = Caracteres(family.Accentuees);
        const auto found = std::find(accented.begin(), accented.end(), character);
        if (found != accented.end())
            return Recette{Caracteres(family.Lettres)[found - accented.begin()], family.Accent};
    }
    return std::nullopt;
}

bool Occupe_le_haut(const Dessin& glyph)
{
    // The glyph must have at least two rows; Glyphe sees to it by asking the sheet for full-height
    // pictures.
    const auto first = glyph.Pixels.begin();
    return std::any_of(first, first + RANGEES_D_ACCENT * glyph.Largeur,
                       [](u8 pixel) { return pixel != 0; });
}

// A capital gives up one row above its middle and one below, to leave room for an accent.
Dessin Tasser(const Dessin& capital)
{
    // Source rows 1 and 5 are dropped. Row 0 lands on row 2, rows 2 to 4 on rows 3 to 5, and rows
    // 6 and 7 stay where they were.
    constexpr std::array KEPT_ROWS = {0, 2, 3, 4, 6, 7};
    Dessin squat(capital.Largeur, COTE_GLYPHE);
    for (int y = RANGEES_D_ACCENT; y < COTE_GLYPHE; ++y)
        for (int x = 0; x < capital.Largeur; ++x)
            squat(x, y) = capital.Lire(x, KEPT_ROWS[y - RANGEES_D_ACCENT]);
    return squat;
}

} // namespace

std::vector<std::string> Caracteres(std::string_view text)
{
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. One at the very start of the text
        // still opens an entry, because back() needs one.
        const bool continuation = (byte & 0xC0) == 0x80;
        if (!continuation || characters.empty())
            characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

bool Fonte_connait(const Planche& font, const std::string& character)
{
    const std::optional<Recette> recipe = Recette_de(character);
    return font.Contient(character) ||
           (recipe && font.Contient(recipe->Lettre) && font.Contient(recipe->Accent));
}

Dessin Glyphe(const Planche& font, const std::string& character, int width)
{
    if (character == " ")
        return {width, COTE_GLYPHE};
    const std::optional<Recette> recipe = Recette_de(character);
    // A glyph drawn in the sheet wins over the composed one. Without a recipe, Trouver reports the
    // missing name.
    if (!recipe || font.Contient(character))
        return font.Trouver(character, width, COTE_GLYPHE);

    const Dessin& accent = font.Trouver(recipe->Accent, width, COTE_GLYPHE);
    Dessin glyph = font.Trouver(recipe->Lettre, width, COTE_GLYPHE);
    // Only a clash in the top two rows squashes the letter; an accent drawn lower down, or a low
    // letter, leaves it at full height.
    if (Occupe_le_haut(accent) && Occupe_le_haut(glyph))
        glyph = Tasser(glyph);
    glyph.Poser(accent, {});
    return glyph;
}
