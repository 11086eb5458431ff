/*
 * Checks the reduction of 24-bit pictures to 256 colours, both as a whole and in its steps.
 * Reduire runs the whole conversion on a palette filled beforehand with a marker, which shows the
 * entries left unused. The other tests feed small tables straight to the median cut, or compare
 * the error diffusion with a plain version kept here. One test goes through real files written by
 * outside converters, and expects the colours back unchanged.
 */
#include "picture_files/colour_reduction.hpp"

#include "picture_files/error_diffusion.hpp"
#include "picture_files/hue_luminance.hpp"
#include "picture_files/median_cut.hpp"
#include "support/file_format.hpp"

#include <gmock/gmock.h>
#include <random>

using testing::ElementsAre;

namespace {

// Marks a palette entry that the conversion did not write; no colour that a test expects may equal
// it.
constexpr Fiche_couleur INTACTE = {201, 202, 203};

struct Image_reduite {
    std::vector<u8> Pixels;
    Fiche_palette Palette;
};

Image_reduite Reduire(const std::vector<u8>& rgb, int width)
{
    Image_reduite result = {std::vector<u8>(rgb.size() / 3), {}};
    result.Palette.fill(INTACTE);
    const int height = static_cast<int>(result.Pixels.size()) / width;
    EXPECT_TRUE(
        Convert_bitmap_24B_to_256(result.Pixels.data(), rgb.data(), width, height, result.Palette));
    return result;
}

TEST(HueLuminance, MeasuresTheCornersAndAMixedColour)
{
    // The expected values fit a hue circle of 255 steps and luminance weights of 0.30, 0.59 and
    // 0.11, cut to whole numbers. For {50, 100, 200} the luminance is 15 + 59 + 22 = 96, and the
    // last value is 150 * 255 / 200 = 191.
    const std::pair<Fiche_couleur, Teinte_et_luminance> cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{255, 255, 255}, {0, 255, 0}},
        {{255, 0, 0}, {0, 76, 255}},      {{255, 255, 0}, {42, 226, 255}},
        {{0, 255, 0}, {85, 150, 255}},    {{0, 0, 255}, {170, 28, 255}},
        {{255, 0, 255}, {212, 104, 255}}, {{50, 100, 200}, {155, 96, 191}}};
    for (const auto& [colour, expected] : cases)
        EXPECT_EQ(rgb2hl(colour.Rouge, colour.Vert, colour.Bleu), expected);
}

// The means are rounded to the nearest: a blue of 0, 1, 1 averages 0.67 and gives 1, while a red
// of 252 and three times 255 averages 254.25 and gives 254.
TEST(ColourReduction, EachEntryIsTheMeanOfItsPixelsTrueColours)
{
    // Each picture lies in one cell at the finest precision, so it takes one entry.
    const std::pair<std::vector<Fiche_couleur>, Fiche_couleur> cases[] = {
        {{{255, 255, 255}}, {255, 255, 255}},
        {{{0, 0, 100}}, {0, 0, 100}},
        {{{7, 131, 250}}, {7, 131, 250}},
        {{{252, 0, 248}, {255, 3, 255}, {255, 3, 255}, {255, 3, 255}}, {254, 2, 253}},
        {{{0, 0, 0}, {0, 0, 1}, {0, 0, 1}}, {0, 0, 1}}};
    for (const auto& [colours, mean] : cases) {
        std::vector<u8> rgb;
        for (int repeat = 0; repeat < 5; ++repeat)
            for (const auto [red, green, blue] : colours)
                rgb.insert(rgb.end(), {red, green, blue});
        const auto [pixels, palette] = Reduire(rgb, static_cast<int>(colours.size()));
        EXPECT_THAT(pixels, testing::Each(0));
        EXPECT_EQ(palette[0], mean);
        EXPECT_EQ(std::count(palette.begin(), palette.end(), INTACTE), 255);
    }
}

TEST(ColourReduction, CloseHuesRunTogetherFromDarkToLight)
{
    // By hue alone, the dark orange would follow the light red.
    const std::vector<u8> rgb = {0, 0, 248, 252, 0, 0, 0, 200, 0, 60, 12, 0, 0, 0, 64, 0, 40, 0};
    const auto [pixels, palette] = Reduire(rgb, 3);
    // The orange has a hue of about 8 and the red 0, near enough to share a group, where the
    // darker orange goes first. The greens follow as 2 and 3, the blues as 4 and 5.
    EXPECT_THAT(pixels, ElementsAre(5, 1, 3, 0, 4, 2));
    EXPECT_EQ(palette[0], (Fiche_couleur{60, 12, 0}));
    EXPECT_EQ(palette[6], INTACTE);
}

TEST(ColourReduction, ThePaletteIsOrderedByThoseMeans)
{
    // By their cells' corners both are black and dark red, one hue: the green would come first,
    // being darker. By their own colours the green is a hue of its own, after the red.
    const auto [pixels, palette] = Reduire({0, 3, 0, 7, 0, 0}, 2);
    // A red or green cell is 4 values wide, so 3 falls in cell 0 and 7 in cell 1, whose corners
    // are 0 and 4.
    EXPECT_THAT(pixels, ElementsAre(1, 0));
    EXPECT_EQ(palette[0], (Fiche_couleur{7, 0, 0}));
    EXPECT_EQ(palette[1], (Fiche_couleur{0, 3, 0}));
}

TEST(ColourReduction, ARichPictureFillsThePaletteAndStaysClose)
{
    std::vector<u8> rgb;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            rgb.insert(rgb.end(), {u8(2 * x), u8(2 * y), u8(x + y)});
    const auto [pixels, palette] = Reduire(rgb, 128);
    EXPECT_EQ(std::count(palette.begin(), palette.end(), INTACTE), 0);
    int error = 0;
    for (std::size_t pixel = 0; pixel < pixels.size(); ++pixel) {
        const auto [red, green, blue] = palette[pixels[pixel]];
        const u8* wanted = &rgb[3 * pixel];
        error += abs(red - wanted[0]) + abs(green - wanted[1]) + abs(blue - wanted[2]);
    }
    // The mean error of one component, not of one pixel, since rgb.size() counts three for each
    // pixel.
    EXPECT_LT(error / rgb.size(), 8U);
}

class Fichier_24_bits : public Scenario_de_format {};

TEST_F(Fichier_24_bits, ComesBackWithExactlyItsColoursWhenEachHasACellOfItsOwn)
{
    for (const int colours : {48, 256}) {
        // Red and green alone tell the colours apart, and the components fall anywhere in their
        // cells.
        for (int entry = 0; entry < colours; ++entry)
            Principal_Palette[entry] = {static_cast<u8>(entry % 64),
                                        static_cast<u8>(entry / 64 * 16 + entry % 7),
                                        static_cast<u8>((entry * 43 + 7) % 64)};
        Principal_Palette[0] = {0, 0, 25};
        // Takes red and green to their top value, 63; with 48 colours, red would otherwise stop at
        // 47.
        Principal_Palette[colours - 1] = {63, 63, 63};
        std::minstd_rand noise(1);
        Nouvelle_image(128, 48, [&](int, int) { return noise() % colours; });
        const Image_en_couleurs picture = Couleurs_de_l_image();

        for (const char* converter : {"ppmtobmp -bpp 24", "ppmtopcx -24bit"}) {
            SCOPED_TRACE(testing::Message() << colours << " colours, " << converter);
            const Image_en_couleurs loaded = Ecrite_par(converter, picture);
            // Must stop the test on a wrong size, as the loop below indexes both pictures alike.
            ASSERT_EQ(loaded.Pixels.size(), picture.Pixels.size());
            std::size_t changed = 0;
            for (std::size_t pixel = 0; pixel < picture.Pixels.size(); ++pixel)
                changed += loaded.Pixels[pixel] != picture.Pixels[pixel];
            EXPECT_EQ(changed, 0U) << "of " << picture.Pixels.size() << " pixels";
        }
    }
}

TEST(MedianCut, CutsAtTheMedianSliceButNeverBeforeTheFirst)
{
    // The pixels in red cells 10, 20 and 30, and where the domain of each then begins.
    const std::pair<Triplet, Triplet> cases[] = {
        {{9, 1, 1}, {0, 11, 21}}, {{1, 9, 1}, {0, 20, 21}}, {{1, 1, 9}, {0, 11, 30}}};
    // A cut goes in front of the slice that holds the median, or behind it when that slice is the
    // first. With {1, 9, 1} the median is in cell 20, so the first cut starts a domain at 20. In
    // what remains, 20 is itself the first slice, so the next cut falls behind it, at 21.
    for (const auto& [pixels, expected] : cases) {
        Table_occurences counts({6, 6, 5});
        for (int cell = 0; cell < 3; ++cell)
            counts[{10 + 10 * cell, 0, 0}] = pixels[cell];
        Triplet starts = {-1, -1, -1};
        for (const Cluster& cluster : CS_Generer(counts, Table_sommes({6, 6, 5})))
            starts[cluster.Bornes.Min[AXE_ROUGE] / 10 - 1] = cluster.Domaine.Min[AXE_ROUGE];
        EXPECT_EQ(starts, expected);
    }
}

TEST(MedianCut, CutsAcrossTheAxisThatLooksLongest)
{
    // The cuts fit lengths in colour values weighted by 0.30, 0.59 and 0.11. For {10, 6, 13} these
    // are 40 * 0.30 = 12.0, 24 * 0.59 = 14.2 and 104 * 0.11 = 11.4, so green is cut. With one
    // pixel at each end, the cut falls just behind slice 0.
    const std::pair<Triplet, Triplet> cases[] = {
        {{10, 6, 13}, {0, 1, 0}}, {{10, 5, 13}, {1, 0, 0}}, {{10, 5, 14}, {0, 0, 1}}};
    for (const auto& [far_cell, upper_corner] : cases) {
        Table_occurences counts({6, 6, 5});
        counts[{0, 0, 0}] = counts[far_cell] = 1;
        EXPECT_EQ(CS_Generer(counts, Table_sommes({6, 6, 5})).at(1).Domaine.Min, upper_corner);
    }
}

TEST(MedianCut, AHugeClusterKeepsItsMean)
{
    Table_occurences counts({6, 6, 5});
    Table_sommes sums({6, 6, 5});
    counts[{63, 32, 31}] = 1'000'000'000;
    // These sums do not fit in 32 bits, and the last one, a hair under 250 for each pixel, must
    // round up to 250.
    sums[{63, 32, 31}] = {255'000'000'000, 130'000'000'000, 249'999'999'999};
    EXPECT_EQ(CS_Generer(counts, sums).at(0).Moyenne, (Fiche_couleur{255, 130, 250}));
}

// The plain way: each pixel in turn adds its shares to its neighbours, in the picture itself.
std::vector<u8> Diffuser_sur_place(std::vector<u8> rgb, int width, int height,
                                   const Fiche_palette& palette, const Table_conversion& table)
{
    std::vector<u8> indexed;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        const u8* colour = &rgb[3 * pixel];
        indexed.push_back(table[table.Cellule_de({colour[0], colour[1], colour[2]})]);
        const auto [red, green, blue] = palette[indexed.back()];
        for (const auto& [axis, shown] : {std::pair(0, red), {1, green}, {2, blue}}) {
            const int e = colour[axis] - shown;
            // Division drops the fraction towards zero, so the last share takes whatever is left
            // and the four always add up to e. For e = -10 they are -4, -1, -2 and -3.
            const Triplet shares[] = {{1, 0, 7 * e / 16},
                                      {-1, 1, 3 * e / 16},
                                      {0, 1, e / 4},
                                      {1, 1, e - 7 * e / 16 - 3 * e / 16 - e / 4}};
            for (const auto& [right, down, share] : shares) {
                const int x = pixel % width + right;
                const int y = pixel / width + down;
                if (x >= 0 && x < width && y < height) {
                    u8& neighbour = rgb[3 * (y * width + x) + axis];
                    // Clamped after each share, not once at the end: what goes beyond 0 or 255 is
                    // lost before the next share arrives, and the result depends on that.
                    neighbour = static_cast<u8>(std::clamp(neighbour + share, 0, 255));
                }
            }
        }
    }
    return indexed;
}

TEST(ErrorDiffusion, EqualsDiffusionInPlaceAtEveryEdgeAndWithLargeErrors)
{
    std::mt19937 random(1);
    const auto byte = [&] { return static_cast<u8>(random()); };
    Fiche_palette palette;
    for (Fiche_couleur& colour : palette)
        colour = {byte(), byte(), byte()};
    Table_conversion table({6, 6, 5});
    // A random index in each cell has nothing to do with the cell's colour, which makes the errors
    // large and drives the clamping.
    Pour_chaque_cellule(table.Entier(), [&](Triplet cell) { table[cell] = byte(); });

    for (const auto& [width, height] : {std::pair(1, 40), {40, 1}, {37, 23}}) {
        std::vector<u8> indexed(static_cast<std::size_t>(width) * height);
        std::vector<u8> rgb(3 * indexed.size());
        std::generate(rgb.begin(), rgb.end(), byte);
        Convert_bitmap_24B_to_256_Floyd_Steinberg(indexed.data(), rgb.data(), width, height,
                                                  palette, table);
        // Reads rgb a second time, so the two can agree only if the conversion left its input as
        // it was.
        EXPECT_EQ(indexed, Diffuser_sur_place(rgb, width, height, palette, table));
    }
}

} // namespace
