/*
 * Checks the BMP loader on files that netpbm writes and on files built byte by byte, and has
 * netpbm read what the program saves. Charger turns an Entete and raw row data into a complete
 * file and returns the loader's verdict. The tests then read the picture, the palette and the page
 * count from the program's shared state, so an entry or setting that matters is set before the
 * load.
 */
#include "core/state/config.hpp"
#include "drawing/pages.hpp"
#include "support/file_format.hpp"

namespace {

struct Entete {
    int Largeur;
    int Hauteur;
    int Bits;
    int Compression = 0;
    int Couleurs = 1;
    int Debut_des_pixels = 0;
};

class Bmp : public Scenario_de_format {
protected:
    // `data` follows a palette of white entries, where the depth calls for one.
    Resultat_de_fichier Charger(Entete header, const Octets& data)
    {
        // Two letters and 13 little-endian words make 54 bytes, so with one palette entry the data
        // starts at 58. The pixel offset is written as given, even when it is wrong.
        Octets file = {'B', 'M'};
        for (const int field :
             {0, 0, header.Debut_des_pixels, 40, header.Largeur, header.Hauteur,
              header.Bits << 16 | 1, header.Compression, 0, 0, 0, header.Couleurs, 0})
            for (const int shift : {0, 8, 16, 24})
                file.push_back(field >> shift);
        if (header.Bits <= 8)
            file.resize(file.size() + 4 * std::size_t(header.Couleurs), 255);
        file.insert(file.end(), data.begin(), data.end());
        return Charger_octets(file);
    }
};

TEST_F(Bmp, AgreesWithNetpbmBothWays)
{
    // Rows are padded to 4 bytes: at 8 bits, widths 1, 34 and 35 need 3, 2 and 1 bytes.
    for (const auto& [bits, colours] : {std::pair{1, 2}, {4, 16}, {8, 256}, {24, 9}}) {
        for (const int width : {1, 34, 35, 321}) {
            SCOPED_TRACE(testing::Message() << bits << " bits, " << width << " wide");
            Nouvelle_image_bariolee(width, 7, colours);
            const Image_en_couleurs picture = Couleurs_de_l_image();
            EXPECT_EQ(Relue_par("bmptopnm", FORMAT_BMP), picture);

            EXPECT_EQ(Ecrite_par("ppmtobmp -windows -bpp " + std::to_string(bits), picture),
                      picture);
        }
    }
}

TEST_F(Bmp, FindsItsRows)
{
    // Offset 60 skips the two nines, while for 54 and 1078 the rows are taken from 58, right after
    // the palette. In the 8-bit runs, 7 ones are cut to the width of 5, {0, 2, 1, 1} moves from
    // column 3 to column 4 one row up, and {0, 2, 0, 9} leaves the picture, so the sixes are
    // dropped.
    const struct {
        const char* Name;
        Entete Header;
        Octets Data;
        Dessin Expected;
    } cases[] = {
        {"top down", {2, -2, 8}, {1, 2, 0, 0, 3, 4, 0, 0}, {"12", "34"}},
        {"after a gap", {2, 1, 8, 0, 1, 60}, {9, 9, 1, 2, 0, 0}, {"12"}},
        {"offset inside the palette", {2, 1, 8, 0, 1, 54}, {1, 2, 0, 0}, {"12"}},
        {"offset past the end", {2, 1, 8, 0, 1, 1078}, {1, 2, 0, 0}, {"12"}},
        {"8-bit runs: too long, literal and padded, a jump, one off the picture",
         {5, 3, 8, 1},
         {7, 1, 0, 0, 0, 3, 2, 3, 4, 0, 0, 2, 1, 1, 1, 5, 0, 2, 0, 9, 3, 6, 0, 1},
         {"....5", "234..", "11111"}},
        {"4-bit runs: alternating, literal and padded, an early end",
         {8, 2, 4, 2},
         {0, 5, 0x12, 0x34, 0x50, 0, 3, 0x67, 0, 1},
         {"........", "12345676"}},
    };
    for (const auto& [name, header, data, expected] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(Charger(header, data), FICHIER_OK);
        EXPECT_EQ(Dessin_de({0, 0, Principal_Largeur_image, Principal_Hauteur_image}), expected);
    }
}

TEST_F(Bmp, DecodesSixteenAndThirtyTwoBitsPlainOrInBitFields)
{
    const Image_en_couleurs red_green_blue = {3, 1, {{63, 0, 0}, {0, 63, 0}, {0, 0, 63}}};
    // The top bit of 0xFC00 and the fourth bytes of 9 must be ignored. With compression 3 the data
    // opens with three masks; the last ones have 10, 10 and 12 bits, to be scaled down to 6.
    const std::pair<Entete, Octets> cases[] = {
        {{3, 1, 16}, {0, 0xFC, 0xE0, 3, 31, 0, 0, 0}},
        {{3, 1, 16, 3}, {0, 0xF8, 0, 0, 0xE0, 7, 0, 0, 31, 0, 0, 0, 0, 0xF8, 0xE0, 7, 31, 0, 0, 0}},
        {{3, 1, 32}, {0, 0, 255, 9, 0, 255, 0, 9, 255, 0, 0, 9}},
        {{3, 1, 32, 3}, {0xFF, 3, 0, 0, 0, 0xFC, 15, 0, 0, 0, 0xF0, 0xFF,
                         0xFF, 3, 0, 0, 0, 0xFC, 15, 0, 0, 0, 0xF0, 0xFF}},
    };
    for (const auto& [header, data] : cases) {
        ASSERT_EQ(Charger(header, data), FICHIER_OK);
        EXPECT_EQ(Couleurs_de_l_image(), red_green_blue) << header.Bits << header.Compression;
    }
}

TEST_F(Bmp, AShortPaletteLeavesTheOtherEntriesUnlessTheSettingsClearThem)
{
    for (const bool clear : {false, true}) {
        Config.Effacer_palette = clear;
        Principal_Palette[1] = {1, 2, 3};
        ASSERT_EQ(Charger({1, 1, 8}, Octets(4)), FICHIER_OK);
        EXPECT_EQ(Principal_Palette[1].Bleu, clear ? 0 : 3);
    }
}

TEST_F(Bmp, RefusesWhatItCannotDecodeAndReportsShortData)
{
    // 65538 would pass for 2 in 16 bits, and INT_MIN has no positive counterpart to serve as a
    // height.
    for (const Entete header : {Entete{2, 2, 2},
                                {2, 2, 64},
                                {2, 2, 8, 3},
                                {2, 2, 24, 4},
                                {2, 2, 4, 1},
                                {2, 2, 8, 0, 257},
                                {65538, 2, 8},
                                {2, INT_MIN, 8}})
        EXPECT_EQ(Charger(header, Octets(64)), FICHIER_ECHEC);
    EXPECT_EQ(Principal_Backups.Nb_pages_allouees(), 1);

    // The plain 8-bit file lacks only the padding of its second row. The runs fill both rows but
    // lack the end mark {0, 1}.
    for (const Entete header : {Entete{2, 2, 8}, {2, 2, 24}, {2, 2, 8, 1}, {2, 2, 4, 2}})
        EXPECT_EQ(Charger(header, {2, 1, 0, 0, 2, 1}), FICHIER_ENDOMMAGE);
}

} // namespace
