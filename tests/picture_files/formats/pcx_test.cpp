/*
 * Compares PCX pictures with netpbm both ways, then loads small hand-built files to pin down run
 * lengths, the choice of palette and the handling of bad data. Charger writes the 128-byte header
 * from an Entete and appends the data, to which Avec_palette may have added the 256 colours that
 * close a file. The header palette and the closing one hold different greys, so a single red value
 * tells which of them was used: 100 loads as 25, and 40 as 10.
 */
#include "core/state/config.hpp"
#include "support/file_format.hpp"

#include <gmock/gmock.h>

namespace {

constexpr int TAILLE_ENTETE = 128;
// The mark and 256 colours of 3 bytes.
constexpr int TAILLE_PALETTE = 769;

// A picture of 2 x 2 pixels, away from the origin.
struct Entete {
    // The defaults describe a valid file, 8 bits on one plane with runs, so a test names just the
    // fields it changes.
    u8 Version = 5;
    u8 Codage = 1;
    u8 Bits = 8;
    u8 Plans = 1;
    u8 Octets_par_plan = 2;
    u8 Palette = 100; // every byte of it
};

Octets Avec_palette(Octets pixels, u8 mark = 12)
{
    pixels.push_back(mark);
    pixels.resize(pixels.size() + TAILLE_PALETTE - 1, 40);
    return pixels;
}

class Pcx : public Scenario_de_format {
protected:
    Resultat_de_fichier Charger(Entete header, const Octets& data)
    {
        // The corners are inclusive: 5 to 6 and 7 to 8 give 2 x 2 pixels.
        Octets file = {10, header.Version, header.Codage, header.Bits, 5, 0, 7, 0, 6, 0, 8, 0};
        // Fills the rest of the first 64 bytes, including the 16 colours that start at byte 16.
        file.resize(64, header.Palette);
        file.insert(file.end(), {0, header.Plans, header.Octets_par_plan});
        file.resize(TAILLE_ENTETE);
        file.insert(file.end(), data.begin(), data.end());
        return Charger_octets(file);
    }
};

TEST_F(Pcx, ReadsWhatNetpbmWrites)
{
    const std::pair<int, std::string> cases[] = {
        {8, ""}, {16, ""}, {16, "-packed"}, {200, ""}, {20, "-24bit"}};
    for (const auto& [colours, option] : cases) {
        SCOPED_TRACE(std::to_string(colours) + option);
        Nouvelle_image_bariolee(80, 30, colours);
        const Image_en_couleurs picture = Couleurs_de_l_image();
        EXPECT_EQ(Ecrite_par("ppmtopcx " + option, picture), picture);
    }
}

TEST_F(Pcx, NetpbmReadsWhatWeWrite)
{
    Nouvelle_image_bariolee(131, 9, 256);
    EXPECT_EQ(Relue_par("pcxtoppm", FORMAT_PCX), Couleurs_de_l_image());
}

TEST_F(Pcx, RunsAreAtMost63LongAndHighColoursAreAlwaysRuns)
{
    Nouvelle_image(103, 1, [](int x, int) { return x < 100 ? 7 : 91 + x; });
    const Octets file = Octets_ecrits(FORMAT_PCX);
    // 100 sevens split into 63 (0xFF) and 37 (0xE5). 191 can stand alone, but from 192 on a byte
    // would read as a run count, so it needs a run of one, 0xC1. The last 0 pads the row of 103 to
    // an even length.
    EXPECT_EQ(Octets(file.begin() + TAILLE_ENTETE, file.end() - TAILLE_PALETTE),
              (Octets{0xFF, 7, 0xE5, 7, 191, 0xC1, 192, 0xC1, 193, 0}));
}

TEST_F(Pcx, UpToFourColoursThePaletteIsFixed)
{
    Config.Effacer_palette = false;
    Principal_Palette[0] = {1, 2, 3};
    // No entry 0 is set for two colours, so with clearing turned off the old one must survive.
    ASSERT_EQ(Charger({.Codage = 0, .Bits = 1}, {0x80, 0, 0x40, 0}), FICHIER_OK);
    EXPECT_EQ(Pixels_de_l_image(), (Octets{1, 0, 0, 1}));
    EXPECT_EQ(Principal_Palette[0], (Fiche_couleur{1, 2, 3}));
    EXPECT_EQ(Principal_Palette[1], (Fiche_couleur{63, 63, 63}));

    // 0x60 holds the pixels 1 and 2, 0x30 holds 0 and 3. The header's bytes select a fixed set of
    // colours and are not colours themselves: 0x40 would load as 16, but entry 2 is (63, 21, 63),
    // and (63, 21, 21) when they are 0.
    ASSERT_EQ(Charger({.Bits = 2, .Palette = 0x40}, {0x60, 0, 0x30, 0}), FICHIER_OK);
    EXPECT_EQ(Pixels_de_l_image(), (Octets{1, 2, 0, 3}));
    EXPECT_EQ(Principal_Palette[2], (Fiche_couleur{63, 21, 63}));

    ASSERT_EQ(Charger({.Bits = 1, .Plans = 2, .Palette = 0}, Octets(8)), FICHIER_OK);
    EXPECT_EQ(Principal_Palette[2], (Fiche_couleur{63, 21, 21}));
}

TEST_F(Pcx, ThePaletteAtTheEndNeedsItsVersionAndItsMark)
{
    // 0xC0 is a run of no length, so the 9 leaves no pixel. 0xC2 repeats the 2 across the end of
    // the first row.
    const Octets pixels = {1, 0xC0, 9, 0xC2, 2, 3};
    const std::tuple<u8, Octets, int> cases[] = {{5, Avec_palette(pixels), 10},
                                                 {3, Avec_palette(pixels), 25},
                                                 {5, Avec_palette(pixels, 11), 25},
                                                 {5, pixels, 25}};
    for (const auto& [version, data, red] : cases) {
        ASSERT_EQ(Charger({.Version = version}, data), FICHIER_OK);
        EXPECT_EQ(Pixels_de_l_image(), (Octets{1, 2, 2, 3}));
        EXPECT_EQ(Principal_Palette[1].Rouge, red);
    }
}

TEST_F(Pcx, APaletteCutShortIsReadAsFarAsItGoesAndReported)
{
    using testing::HasSubstr;
    const Octets pixels = {1, 0xC0, 9, 0xC2, 2, 3};
    // Bytes kept after the mark, and the reds of entries 0 and 15 (25 from the header, 10 from the
    // end).
    const std::tuple<int, Resultat_de_fichier, testing::Matcher<std::string>, int, int> cases[] = {
        {768, FICHIER_OK, testing::Not(HasSubstr("PALETTE")), 10, 10},
        {31, FICHIER_ENDOMMAGE, HasSubstr(" | ERROR READING PCX PALETTE ! : 10###\n"), 10, 25},
        {0, FICHIER_ENDOMMAGE, HasSubstr(" | ERROR READING PCX PALETTE ! : 0###\n"), 25, 25}};
    for (const auto& [kept, result, printed, first_red, red_15] : cases) {
        SCOPED_TRACE(kept);
        Octets file = Avec_palette(pixels);
        file.resize(file.size() - (TAILLE_PALETTE - 1) + kept);
        // Capture covers the load alone and has to end before the text can be matched.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Charger({}, file), result);
        EXPECT_THAT(testing::internal::GetCapturedStdout(), printed);
        EXPECT_EQ(Pixels_de_l_image(), (Octets{1, 2, 2, 3}));
        EXPECT_EQ(Principal_Palette[0].Rouge, first_red);
        EXPECT_EQ(Principal_Palette[15].Rouge, red_15);
    }
}

TEST_F(Pcx, BadFilesAreReported)
{
    // Enough bytes that the refusals below come from the header and not from a lack of data.
    const Octets plenty(64);
    const std::tuple<Entete, Octets, Resultat_de_fichier> cases[] = {
        {{.Plans = 4}, plenty, FICHIER_ECHEC},
        {{.Bits = 4, .Plans = 3}, plenty, FICHIER_ECHEC},
        {{.Octets_par_plan = 0}, plenty, FICHIER_ECHEC},
        {{.Octets_par_plan = 3}, plenty, FICHIER_ECHEC},
        {{.Codage = 2}, plenty, FICHIER_ECHEC},
        {{}, {0xC5, 1}, FICHIER_ENDOMMAGE},
        {{.Plans = 3}, {0xCD, 1}, FICHIER_ENDOMMAGE},
        {{.Bits = 4}, {0xC4, 1}, FICHIER_ENDOMMAGE},
        {{}, Avec_palette({1, 2, 3}), FICHIER_ENDOMMAGE}};
    for (const auto& bad : cases) {
        const auto& [header, data, result] = bad;
        EXPECT_EQ(Charger(header, data), result) << "case " << &bad - cases;
    }
}

} // namespace
