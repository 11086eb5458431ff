// What the program takes for granted in pimb.dat, checked at the file's own offsets.
#include "core/state/graphics.hpp"
#include "core/ui/toolbar_layout.hpp"
#include "support/files.hpp"
#include "tools/resource_file.hpp"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ne;

// Byte offsets in the file, as plain numbers, so a block that moves makes the tests fail. The
// palette comes first and takes 256 x 3 = 768 bytes.
constexpr int DEBUT_MENU = 768;
constexpr int DEBUT_CURSEURS = 13708;
constexpr int DEBUT_PINCEAUX = 17272;
constexpr int DEBUT_DRIVES = 29560;
constexpr int DEBUT_TRAMES = 42741;
// 2048 bytes apart: 256 glyphs of 8 bytes, one byte per row.
constexpr int DEBUT_FONTES[] = {43125, 45173};
constexpr int DEBUT_FONTE_AIDE = 47221;

const Octets& Ressources()
{
    // Compiled at the first call and then shared by all the tests of the process.
    static const Octets bytes = Compiler_DAT(DOSSIER_DES_DESSINS);
    return bytes;
}

// The element of that index in a block of elements of one size.
Octets Element(int block, int size, int index = 0)
{
    // The index counts elements, not bytes: Element(0, 3, 16) gives bytes 48 to 50, the palette's
    // entry 16. Nothing checks the bounds, so the element must lie within the file.
    const auto first = Ressources().begin() + block + index * size;
    return {first, first + size};
}

Dessin Carre(int block, int side, int index)
{
    Dessin picture(side, side);
    picture.Pixels = Element(block, side * side, index);
    return picture;
}

Octets Glyphe_d_aide(int index)
{
    return Element(DEBUT_FONTE_AIDE, LARGEUR_GLYPHE_AIDE * COTE_GLYPHE, index);
}

TEST(ResourceFile, EndsWithTheDefaultSettingsAtTheirOffset)
{
    // Comparing up to the end of the file also shows that nothing follows the settings.
    EXPECT_EQ(Octets(Ressources().begin() + DEBUT_MODELE_INI, Ressources().end()),
              Lire_fichier(DOSSIER_DES_DESSINS "/default_settings.ini"));
}

TEST(ResourceFile, TheSevenShadeRampsDarkenAtEveryStep)
{
    const auto luminance = [](int entry) {
        const Octets colour = Element(0, 3, entry);
        return 30 * colour[0] + 59 * colour[1] + 11 * colour[2];
    };
    // Seven ramps of 16 entries, from 16 to 127. Each begins with its lightest entry, which has
    // none before it to be compared with.
    for (int ramp = 16; ramp < 128; ramp += 16)
        for (int entry = ramp + 1; entry < ramp + 16; ++entry)
            EXPECT_LT(luminance(entry), luminance(entry - 1)) << entry;
}

// Any other entry would escape the remapping and take on the picture's colours.
TEST(ResourceFile, TheInterfaceIsDrawnInItsOwnColoursOnly)
{
    const auto opaque = AnyOf(0, 25, 7, 15);
    constexpr int DEBUT_SPRITES_MENU = 15508;
    EXPECT_THAT(Element(DEBUT_MENU, DEBUT_CURSEURS - DEBUT_MENU), Each(opaque));
    // The cursors may use one more entry, 1. The sizes of the program's own arrays make each check
    // cover what it loads.
    EXPECT_THAT(Element(DEBUT_CURSEURS, sizeof SPRITE_CURSEUR), Each(AnyOf(opaque, 1)));
    EXPECT_THAT(Element(DEBUT_SPRITES_MENU, sizeof SPRITE_MENU), Each(opaque));
    EXPECT_THAT(Element(DEBUT_DRIVES, sizeof SPRITE_DRIVE), Each(opaque));
    EXPECT_THAT(Element(DEBUT_FONTE_AIDE, sizeof Fonte_help), Each(opaque));
}

TEST(ResourceFile, ReleasingAButtonRedrawsTheFrameThatItHad)
{
    const Octets toolbar = Element(DEBUT_MENU, sizeof BLOCK_MENU);
    // Goes through the frame as the program draws it and compares each pixel with the picture in
    // the file. A difference would leave a mark on the toolbar after a click.
    for (const Place_de_bouton place : PLACE_BOUTON)
        Parcourir_cadre_de_bouton(place, {15, 25, 7}, [&](int x, int y, u8 colour) {
            EXPECT_EQ(toolbar[y * LARGEUR_MENU + x], colour) << x << ',' << y;
        });
}

TEST(ResourceFile, CursorsShowOnAnyGroundAndTheCrossesLeaveTheirPixelVisible)
{
    for (int index = 0; index < NB_SPRITES_CURSEUR; ++index) {
        SCOPED_TRACE(index);
        const Dessin cursor = Carre(DEBUT_CURSEURS, COTE_SPRITE_CURSEUR, index);
        EXPECT_THAT(cursor.Pixels, testing::IsSupersetOf({ENCRE_NOIRE, ENCRE_BLANCHE}));
        // The pixel that the cursor points at: the corner for the first, {7, 3} for number 5 and
        // {7, 7} for the others.
        const Point spot = index == 0 ? Point{} : Point{7, index == 5 ? 3 : 7};
        // This works both ways: these four must be transparent at that pixel, and the others must
        // not.
        const bool cross = std::set{1, 2, 6, 7}.contains(index);
        EXPECT_EQ(cursor.Lire(spot.X, spot.Y) == ENCRE_TRANSPARENTE, cross);
    }
}

TEST(ResourceFile, EachPaintbrushJustFillsTheSizeThatTheProgramGivesIt)
{
    constexpr Point SIZES[NB_SPRITES_PINCEAU] = {
        {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {7, 7},   {8, 8},   {12, 12},
        {16, 16}, {16, 16}, {15, 15}, {5, 5},   {3, 3},   {4, 4},   {5, 5},   {6, 6},
        {8, 8},   {10, 10}, {12, 12}, {14, 14}, {16, 16}, {15, 15}, {11, 11}, {5, 5},
        {2, 1},   {3, 1},   {4, 1},   {8, 1},   {1, 2},   {1, 3},   {1, 4},   {1, 8},
        {3, 3},   {5, 5},   {5, 5},   {15, 15}, {2, 2},   {4, 4},   {8, 8},   {2, 2},
        {4, 4},   {8, 8},   {4, 4},   {8, 8},   {13, 13}, {3, 3},   {3, 3},   {7, 7}};
    for (int index = 0; index < NB_SPRITES_PINCEAU; ++index) {
        const Dessin shape = Carre(DEBUT_PINCEAUX, COTE_SPRITE_PINCEAU, index);
        Rectangle inked;
        for (int y = 0; y < shape.Hauteur; ++y)
            for (int x = 0; x < shape.Largeur; ++x)
                if (shape.Lire(x, y))
                    inked = Englobant(inked, {x, y, 1, 1});
        // The position counts as much as the size: a shape of the right size that leaves its first
        // row or column empty fails.
        EXPECT_EQ(inked, (Rectangle{0, 0, SIZES[index].X, SIZES[index].Y})) << index;
    }
}

TEST(ResourceFile, RowsOfBitsAreLittleEndianWithColumnZeroOnTop)
{
    Dessin row(COTE_TRAME, 1);
    // Column 0 is bit 15 and column 14 is bit 1, which makes 0x8002; the low byte comes first,
    // hence 0x02, 0x80.
    row(0, 0) = row(14, 0) = 1;
    Octets bytes;
    Ajouter_en_bits(bytes, row, 2);
    EXPECT_THAT(bytes, ElementsAre(0x02, 0x80));
    // Index 7 starts 28 bytes into the block. These are two rows, 0xAAAA and 0x5555, where each
    // pixel is the opposite of the one above.
    EXPECT_THAT(Element(DEBUT_TRAMES, 4, 7), ElementsAre(0xAA, 0xAA, 0x55, 0x55));
}

TEST(ResourceFile, BothFontsHaveEveryGlyphThatIsPrinted)
{
    std::vector<int> marks_and_ascii = {3, 7, 16, 17, 18, 24, 25, 26, 27, 29};
    for (int code = '!'; code <= '~'; ++code)
        marks_and_ascii.push_back(code);
    constexpr std::pair<int, int> LATIN[] = {{128, 175}, {181, 184}, {189, 190}, {197, 199},
                                             {206, 216}, {221, 222}, {224, 241}, {243, 253}};
    for (const int font : DEBUT_FONTES) {
        // Begins with the blank glyph, so that insert refuses an empty glyph as well as one that
        // looks like another. Each font has its own set.
        std::set<Octets> seen = {Octets(COTE_GLYPHE, 0)};
        EXPECT_THAT(Element(font, COTE_GLYPHE, ' '), Each(0));
        for (const int code : marks_and_ascii)
            EXPECT_TRUE(seen.insert(Element(font, COTE_GLYPHE, code)).second) << code;
        // These need only have some ink; two of them may look the same.
        for (const auto& [first, last] : LATIN)
            for (int code = first; code <= last; ++code)
                EXPECT_THAT(Element(font, COTE_GLYPHE, code), Contains(Ne(0))) << code;
    }
}

TEST(ResourceFile, AnAccentLeavesASmallLetterWholeAndShortensACapital)
{
    const auto glyph = [](int code) { return Element(DEBUT_FONTES[0], COTE_GLYPHE, code); };
    const Octets small = glyph('e');
    const Octets capital = glyph('E');
    const Octets accented = glyph(130); // é
    EXPECT_NE(accented, small);
    // The accent has the two top rows to itself, and the letter below is unchanged.
    EXPECT_TRUE(std::equal(small.begin() + 2, small.end(), accented.begin() + 2));
    // The accent takes two rows and the last stays blank, so five are left for the capital: its
    // rows 0, 2, 3, 4 and 6.
    EXPECT_THAT(glyph(144), ElementsAre(accented[0], accented[1], capital[0], capital[2], // É
                                        capital[3], capital[4], capital[6], 0));
}

TEST(ResourceFile, TheHelpFontsStylesLieWhereTheHelpWindowLooksForThem)
{
    for (const int blank : {0, 273, 274, 313, 314})
        EXPECT_THAT(Glyphe_d_aide(blank), Each(ENCRE_NOIRE)) << blank;
    // Glyphs 1 to 105 must have some light ink, and 106 to 146 some white.
    for (int index = 1; index <= 146; ++index)
        EXPECT_THAT(Glyphe_d_aide(index), Contains(index < 106 ? ENCRE_CLAIRE : ENCRE_BLANCHE));

    // The foot of the title L is the only ink on its right side; the stem is its first column.
    constexpr int L_TOP = 147 + 2 * ('L' - 'A');
    // L takes four glyphs, two above and two below, the left one first. It is 11 letters after A,
    // so its top starts at 147 + 22 = 169 and its bottom at 191 + 22 = 213.
    constexpr int L_BOTTOM = 191 + 2 * ('L' - 'A');
    EXPECT_THAT(Glyphe_d_aide(L_TOP + 1), Each(ENCRE_NOIRE));
    EXPECT_THAT(Glyphe_d_aide(L_BOTTOM + 1), Contains(ENCRE_BLANCHE));
    const Octets stem = Glyphe_d_aide(L_TOP);
    // These glyphs are stored column by column, so the first COTE_GLYPHE bytes are the leftmost
    // column, from top to bottom.
    EXPECT_THAT(Octets(stem.begin(), stem.begin() + COTE_GLYPHE), Each(ENCRE_BLANCHE));
}

} // namespace
