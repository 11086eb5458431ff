/*
 * Draws the font strip from its artwork, reads each character's advance between the magenta
 * markers, and adds these up to check that a long line fits its room.
 */
#include "tools/font_strip.hpp"

#include <gmock/gmock.h>

#include <utility>

namespace {

// The distances between the markers of the top row, from '!' on.
std::vector<int> Chasses(const Dessin& strip)
{
    constexpr Couleur_PNG MAGENTA = {255, 0, 255};
    std::vector<int> advances;
    int run = 0;
    for (int x = 0; x < strip.Largeur; ++x) {
        if (COULEURS_DE_BANDE[strip.Lire(x, 0)] != MAGENTA)
            ++run;
        else if (run > 0)
            advances.push_back(std::exchange(run, 0));
    }
    return advances;
}

TEST(FontStrip, HoldsAllOfAsciiNarrowEnoughForTheKeyToolsHeader)
{
    const Dessin strip =
        Dessiner_bande_de_fonte(Planche(DOSSIER_DES_DESSINS "/fonts/key_tool.txt"));
    const std::vector<int> advances = Chasses(strip);
    // 126 - 33 + 1 = 94 characters. The sum below indexes by character and relies on this size.
    ASSERT_EQ(advances.size(), '~' - '!' + 1U);
    EXPECT_EQ(strip.Lire(0, strip.Hauteur - 1), 0) << "that corner gives the transparent colour";

    constexpr std::string_view LONGEST_LINE =
        "Use Up/Down arrows & Page-Up/Page-Down to scroll, Enter to modify, Delete to remove a "
        "hot-key, and Escape to validate or cancel.";
    constexpr int ROOM = 625;
    int width = 0;
    // The space comes just before '!', at index -1, and is counted as wide as '!'.
    for (const char character : LONGEST_LINE)
        width += advances[std::max(character - '!', 0)];
    EXPECT_LE(width, ROOM);
}

} // namespace
