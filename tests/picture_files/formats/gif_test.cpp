/*
 * Feeds the GIF decoder streams written code by code, including broken ones, and compares ordinary
 * pictures with netpbm both ways. Emballer packs codes into data blocks, Charger puts a fixed head
 * before them and loads the result, and the tests look at the picture left in the program's state.
 * Code widths are given by hand, so a stream must widen its codes exactly where the decoder does.
 */
#include "core/state/config.hpp"
#include "drawing/pages.hpp"
#include "support/file_format.hpp"

#include <bit>

namespace {

struct Code {
    int Valeur;
    int Largeur;
};
using Codes = std::vector<Code>;

// In blocks, with the empty one that ends them.
Octets Emballer(const Codes& codes)
{
    Octets bytes;
    int bit = 0;
    for (const auto [value, width] : codes) {
        // Bits fill each byte from the lowest up, and the resize adds a zero byte when the last is
        // full. {CLEAR, {1, 3}, {5, 3}} packs to 0x4C, 0x01, hence the blocks {2, 0x4C, 1, 0}.
        for (int i = 0; i < width; ++i, ++bit) {
            bytes.resize(bit / 8 + 1);
            bytes.back() |= (value >> i & 1) << bit % 8;
        }
    }
    Octets blocks;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % 255 == 0)
            blocks.push_back(std::min<std::size_t>(255, bytes.size() - i));
        blocks.push_back(bytes[i]);
    }
    blocks.push_back(0);
    return blocks;
}

// With a code size of 2.
constexpr Code CLEAR = {4, 3};

class Gif : public Scenario_de_format {
protected:
    // A 700 x 300 screen of two colours and two extensions, then an image with two of its own.
    Resultat_de_fichier Charger(Point size, const Octets& data, u8 code_size = 2)
    {
        Octets file = {'G', 'I', 'F', '8', '9', 'a', 188, 2, 44, 1, 0x80, 0, 0, 4, 4, 4, 8, 8, 8};
        // The comment extension contains a ',' and a ';', which must be skipped as data and not
        // taken for an image or the end.
        file.insert(file.end(), {'!', 0xF9, 4, 0, 0, 0, 0, 0, '!', 0xFE, 1, ',', 1, ';', 0});
        // The high byte of the height is fixed at 0, so size.Y must stay below 256.
        file.insert(file.end(), {',', 9, 0, 9, 0, u8(size.X), u8(size.X >> 8), u8(size.Y), 0});
        file.insert(file.end(), {0x80, 0, 0, 0, 40, 80, 255, code_size});
        file.insert(file.end(), data.begin(), data.end());
        return Charger_octets(file);
    }
};

TEST_F(Gif, AgreesWithNetpbmBothWays)
{
    const std::pair<Point, int> cases[] = {{{1, 1}, 1},    {{5, 2}, 2},      {{7, 3}, 4},
                                           {{3, 4}, 9},    {{31, 17}, 16},   {{500, 90}, 1},
                                           {{301, 90}, 3}, {{211, 120}, 256}};
    for (const auto& [size, colours] : cases) {
        SCOPED_TRACE(testing::Message() << size.X << " x " << size.Y);
        Nouvelle_image_bariolee(size.X, size.Y, colours);
        const Image_en_couleurs picture = Couleurs_de_l_image();
        EXPECT_EQ(Relue_par("giftopnm", FORMAT_GIF), picture);

        // With -noclear the table fills up and stays full.
        for (const std::string options : {"", "-interlace", "-noclear"}) {
            EXPECT_EQ(Ecrite_par("pamtogif " + options, picture), picture) << options;
        }
    }
}

TEST_F(Gif, TakesTheFirstImageWithItsOwnColoursAndTheSizeOfTheScreen)
{
    Octets data = Emballer({CLEAR, {1, 3}, {5, 3}});
    // The start of a second image, cut short, must not turn the result into an error.
    data.insert(data.end(), {',', 1, 2, 3});
    ASSERT_EQ(Charger({1, 1}, data), FICHIER_OK);
    EXPECT_EQ(Couleurs_de_l_image(), (Image_en_couleurs{1, 1, {{10, 20, 63}}}));
    EXPECT_EQ((Point{Ecran_original_X, Ecran_original_Y}), (Point{700, 300}));

    for (const bool screen : {false, true}) {
        Config.Taille_ecran_dans_GIF = screen;
        ASSERT_EQ(Sauver_sous(path, FORMAT_GIF), FICHIER_OK);
        ASSERT_EQ(Charger_depuis(path), FICHIER_OK);
        EXPECT_EQ(Ecran_original_Y, screen ? 480 : 1);
    }
}

TEST_F(Gif, DecodesUnusualStreamsAndStopsAtBrokenOnes)
{
    // With a code size of 2, 4 clears, 5 ends and 6 is the first free entry. In the first case 6
    // is used while it is being defined, giving 1 then 11; the 2 then fills entry 7, so the end
    // code takes 4 bits. The code from the future asks for 7 when 6 is next.
    const struct {
        const char* Name;
        Codes Stream;
        Resultat_de_fichier Result;
        const char* Row;
    } cases[] = {
        {"no clear code", {{1, 3}, {6, 3}, {2, 3}, {5, 4}}, FICHIER_OK, "1112"},
        {"two of them", {CLEAR, CLEAR, {1, 3}, {2, 3}, {6, 3}, {5, 4}}, FICHIER_OK, "1212"},
        {"no end code", {CLEAR, {3, 3}, {2, 3}, {6, 3}}, FICHIER_OK, "3232"},
        {"a string of nothing", {{1, 3}, CLEAR, {6, 3}, {6, 3}}, FICHIER_ENDOMMAGE, "1..."},
        {"a code from the future", {CLEAR, {2, 3}, {7, 3}, {1, 3}}, FICHIER_ENDOMMAGE, "2..."},
        {"an early end", {CLEAR, {1, 3}, {2, 3}, {5, 3}, {6, 3}}, FICHIER_ENDOMMAGE, "12.."},
        {"a row too many", {{1, 3}, {6, 3}, {7, 3}, {8, 4}, {5, 4}}, FICHIER_ENDOMMAGE, "1111"},
    };
    for (const auto& [name, stream, result, row] : cases) {
        EXPECT_EQ(Charger({4, 1}, Emballer(stream)), result) << name;
        EXPECT_EQ(Dessin_de({0, 0, 4, 1}), Dessin{row}) << name;
    }
    // The block promises 200 bytes and has one. 0x11 holds the codes 1 and 2, whose pixels are
    // kept.
    EXPECT_EQ(Charger({4, 1}, {200, 0x11}), FICHIER_ENDOMMAGE);
    EXPECT_EQ(Dessin_de({0, 0, 4, 1}), Dessin{"12.."});
}

TEST_F(Gif, CodeSizesGoFromOneToEleven)
{
    for (const u8 code_size : {0, 12, 255})
        EXPECT_EQ(Charger({1, 1}, Emballer({{1, 12}}), code_size), FICHIER_ECHEC);
    EXPECT_EQ(Principal_Backups.Nb_pages_allouees(), 1);

    EXPECT_EQ(Charger({1, 1}, Emballer({{2, 2}, {1, 2}, {3, 2}}), 1), FICHIER_OK);
    // At code size 11 the colours of the stream go past 255, the last one a pixel can hold: 256 is
    // reported.
    EXPECT_EQ(Charger({1, 1}, Emballer({{2048, 12}, {255, 12}, {2049, 12}}), 11), FICHIER_OK);
    EXPECT_EQ(Charger({1, 1}, Emballer({{2048, 12}, {256, 12}, {2049, 12}}), 11),
              FICHIER_ENDOMMAGE);
}

TEST_F(Gif, TheEndCodeIsWiderWhenTheLastStringFillsTheWidth)
{
    // 6 + 7 bytes of header and screen, 768 of palette, 10 of image descriptor and 1 for the code
    // size.
    constexpr int debut_des_blocs = 792;
    // All pixels differ, so each is a string. With 255 of them the last takes entry 511.
    for (const int width : {254, 255, 256}) {
        Nouvelle_image(width, 1, [](int x, int) { return x; });
        Codes codes = {{256, 9}};
        // The last turn adds the end code, 257. After 254 pixels it takes bit_width(511) = 9 bits,
        // after 255 it takes bit_width(512) = 10.
        for (int x = 0; x <= width; ++x)
            codes.push_back({x < width ? x : 257, int(std::bit_width(257U + x))});
        Octets expected = Emballer(codes);
        expected.push_back(';');
        const Octets file = Octets_ecrits(FORMAT_GIF);
        EXPECT_EQ(Octets(file.begin() + debut_des_blocs, file.end()), expected) << width;
    }
}

} // namespace
