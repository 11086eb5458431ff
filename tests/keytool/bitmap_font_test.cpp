/*
 * Builds tiny font pictures in memory, has the bitmap font split them into glyphs at the magenta
 * markers, and reads back a rendered row of pixels as characters. The same text must come out
 * alike at the four colour depths.
 */
#include "keytool/bitmap_font.hpp"

#include <gtest/gtest.h>
#include <string>

using namespace vostel;

namespace {

// 'M' is magenta, '#' white and anything else blue.
Surface Image(int depth, const std::vector<std::string>& rows)
{
    // The first row sets the width, so there must be at least one row and none may be shorter.
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    Surface picture(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, depth, 0, 0, 0, 0));
    SDL_Color colours[] = {{0, 0, 255, 0}, {255, 0, 255, 0}, {255, 255, 255, 0}};
    // SDL_MapRGB searches the palette of an 8-bit surface, so the colours must be in it first.
    // Deeper surfaces have no palette and ignore this call.
    SDL_SetColors(picture.get(), colours, 0, 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const SDL_Color colour = colours[rows[y][x] == 'M' ? 1 : rows[y][x] == '#' ? 2 : 0];
            SDL_Rect pixel = {static_cast<i16>(x), static_cast<i16>(y), 1, 1};
            SDL_FillRect(picture.get(), &pixel,
                         SDL_MapRGB(picture->format, colour.r, colour.g, colour.b));
        }
    }
    return picture;
}

// The one row of the text on black: '#' is white, '.' untouched and '?' anything else.
std::string Rendu(const Fiche_fonte_bitmap& font, int x, std::string_view text)
{
    const Surface target(SDL_CreateRGBSurface(SDL_SWSURFACE, 12, 1, 32, 0, 0, 0, 0));
    Fonte_bitmap_Ecrire(target.get(), font, x, 0, text);
    std::string row;
    for (int column = 0; column < target->w; ++column) {
        const u32 pixel = Fonte_bitmap_Lire_pixel(target.get(), column, 0);
        // The blue background has no red component, so it would read as '?' if it were copied
        // along with a glyph.
        row += pixel == 0 ? '.' : (pixel & 0xFF0000) != 0 ? '#' : '?';
    }
    return row;
}

TEST(BitmapFont, DrawsTheGlyphsBetweenTheMarkersAtEveryDepth)
{
    for (const int depth : {8, 16, 24, 32}) {
        SCOPED_TRACE(depth);
        // The '!' is 3 wide; the '"' is 2 wide and overhangs to its left.
        const auto font = Fonte_bitmap_Initialiser(Image(depth, {"MM...MMM..MM", //
                                                                 "..#.#.#..#.."}));
        ASSERT_TRUE(font);
        EXPECT_EQ(Rendu(*font, 1, "!!"), ".#.##.#.....");
        // The '"' at column 4 puts its overhang at 2 and its own mark at 5, then advances by its
        // width of 2, so the '!' starts at 6.
        EXPECT_EQ(Rendu(*font, 4, "\"!"), "..#..##.#...");
        // The three characters without a glyph still advance by 3 columns each, which puts the '!'
        // at 9.
        EXPECT_EQ(Rendu(*font, 0, " \xE9#!"), ".........#.#") << "no glyph for the first three";
        EXPECT_EQ(Rendu(*font, 12, "\"\""), "..........#.") << "the first starts at the edge";
    }
}

TEST(BitmapFont, NeedsAGlyph)
{
    EXPECT_FALSE(Fonte_bitmap_Initialiser(nullptr));
    // No marker follows the last columns, so they do not make a glyph.
    EXPECT_FALSE(Fonte_bitmap_Initialiser(Image(8, {"MM...", "..#.#"})));
}

} // namespace
