/*
 * Turns ISO 8859-1 strings into rows of screen pixels. Tracer_texte has Composer_ligne build one
 * row of the font at a time, repeats it down the screen by the vertical factor, and compares each
 * row with what the screen holds before writing it. Print_general adds the flush that Tracer_texte
 * leaves to its caller.
 */
#include "core/ui/text.hpp"

#include "core/screen/drivers.hpp"
#include "core/screen/surface.hpp"
#include "core/state/graphics.hpp"
#include "core/state/screen.hpp"

#include <algorithm>

namespace {

constexpr int PREMIER_CODE_ETENDU = 128;

// The fonts are in code page 850 order. Codes 128 to 159 get look-alikes of their punctuation.
constexpr std::array<u8, NB_GLYPHES - PREMIER_CODE_ETENDU> GLYPHE_DES_CODES_ETENDUS = {
    63,  63,  39,  159, 34,  46,  197, 206, 94,  37,  83,  60,  79,  63,  90,  63,  // 0x80
    63,  39,  39,  34,  34,  7,   45,  45,  126, 84,  115, 62,  111, 63,  122, 89,  // 0x90
    255, 173, 189, 156, 207, 190, 221, 245, 249, 184, 166, 174, 170, 240, 169, 238, // 0xA0
    248, 241, 253, 252, 239, 230, 244, 250, 247, 251, 167, 175, 172, 171, 243, 168, // 0xB0
    183, 181, 182, 199, 142, 143, 146, 128, 212, 144, 210, 211, 222, 214, 215, 216, // 0xC0
    209, 165, 227, 224, 226, 229, 153, 158, 157, 235, 233, 234, 154, 237, 232, 225, // 0xD0
    133, 160, 131, 198, 132, 134, 145, 135, 138, 130, 136, 137, 141, 161, 140, 139, // 0xE0
    208, 164, 149, 162, 147, 228, 148, 246, 155, 151, 163, 150, 129, 236, 231, 0,   // 0xF0
};

// The cast comes before the comparison because char may be signed, and a negative code would pass
// for a plain one. For example 0xE9 is 233, so entry 105 of the table gives glyph 130.
u8 Caractere_OEM(char character)
{
    const auto code = static_cast<u8>(character);
    return code < PREMIER_CODE_ETENDU ? code : GLYPHE_DES_CODES_ETENDUS[code - PREMIER_CODE_ETENDU];
}

// The line needs room for COTE_GLYPHE * Menu_Facteur_X pixels per character. Glyphs are stored
// column by column, hence the index.
void Composer_ligne(u8* line, std::string_view text, int row, u8 ink, u8 paper)
{
    for (const char character : text) {
        const auto& glyph = (*Fonte)[Caractere_OEM(character)];
        for (int column = 0; column < COTE_GLYPHE; ++column)
            line = std::fill_n(line, Menu_Facteur_X,
                               glyph[column * COTE_GLYPHE + row] != 0 ? ink : paper);
    }
}

} // namespace

Rectangle Zone_de_texte(Point screen, std::size_t length)
{
    return {screen.X, screen.Y, static_cast<int>(length) * COTE_GLYPHE * Menu_Facteur_X,
            COTE_GLYPHE * Menu_Facteur_Y};
}

bool Tracer_texte(Point screen, std::string_view text, u8 ink, u8 paper)
{
    const Rectangle area = Zone_de_texte(screen, text.size());
    std::vector<u8> line(area.Largeur);
    std::vector<u8> shown(area.Largeur);
    bool changed = false;
    for (int y = 0; y < area.Hauteur; ++y) {
        // With a factor of 2, screen rows 0 and 1 share font row 0, so the line is composed only
        // on even rows.
        if (y % Menu_Facteur_Y == 0)
            Composer_ligne(line.data(), text, y / Menu_Facteur_Y, ink, paper);
        // Read before the row is overwritten, or the comparison would find no change.
        Lire_ligne(area.X, area.Y + y, area.Largeur, shown.data());
        changed = changed || shown != line;
        Afficher_ligne(area.X, area.Y + y, area.Largeur, line.data());
    }
    return changed;
}

void Print_general(Point screen, std::string_view text, u8 ink, u8 paper)
{
    Tracer_texte(screen, text, ink, paper);
    UpdateRect(Zone_de_texte(screen, text.size()));
}
