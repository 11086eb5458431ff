#include "support/file_format.hpp"

namespace {

constexpr int TAILLE_ENTETE = 34;

// netpbm knows only the three high bits of a component.
Image_en_couleurs Sur_3_bits(Image_en_couleurs picture)
{
    for (Fiche_couleur& colour : picture.Pixels)
        for (u8* component : {&colour.Rouge, &colour.Vert, &colour.Bleu})
            *component >>= 3;
    return picture;
}

using Atari = Scenario_de_format;

TEST_F(Atari, NetpbmAgreesBothWays)
{
    Nouvelle_image_bariolee(320, 200, 16);
    for (Fiche_couleur& colour : Principal_Palette)
        colour.Bleu = colour.Bleu % 2 * 63;
    const Image_en_couleurs picture = Couleurs_de_l_image();
    for (const auto& [format, reader] :
         {std::pair{FORMAT_PI1, "pi1toppm"}, {FORMAT_PC1, "pc1toppm"}}) {
        EXPECT_EQ(Sur_3_bits(Relue_par(reader, format)), Sur_3_bits(picture)) << reader;
    }
    EXPECT_EQ(Sur_3_bits(Ecrite_par("ppmtopi1", picture)), Sur_3_bits(picture));
}

TEST_F(Atari, TheLowestOfFourBitsIsStoredHighestAndColourCyclingMayFollow)
{
    Principal_Palette[0] = {63, 0, 36};
    Octets file = Octets_ecrits(FORMAT_PI1);
    EXPECT_EQ(Octets(file.begin(), file.begin() + 4), (Octets{0, 0, 0x0F, 0x0C}));

    file.resize(32035);
    EXPECT_EQ(Charger_octets(file), FICHIER_ECHEC);
    file.resize(32066);
    EXPECT_EQ(Charger_octets(file), FICHIER_OK);
    EXPECT_EQ(Principal_Palette[0], (Fiche_couleur{60, 0, 36}));
}

TEST_F(Atari, PackedBlocksMayCrossLinesButNotTheEndOfTheScreen)
{
    Octets file = {0x80, 0};
    file.resize(TAILLE_ENTETE);
    file.push_back(128);
    for (int block = 0; block < 250; ++block)
        file.insert(file.end(), {0x81, 0xFF});
    EXPECT_EQ(Charger_octets(file), FICHIER_OK);
    EXPECT_EQ(Compter_pixels(15), 320 * 200);

    file.insert(file.begin() + TAILLE_ENTETE, {0, 0xFF});
    EXPECT_EQ(Charger_octets(file), FICHIER_ENDOMMAGE);
}

// Its first words read as 128 x 256, and a cell of that size takes 16388 bytes.
TEST_F(Atari, APackedFileNeverHasTheSizeOfACell)
{
    Principal_Palette[0] = {0, 0, 8};
    // Each plane's row packs to 2 bytes when flat, to 41 when it has no run at all, and to n + 3
    // when only its first n bytes have none: 50 + 800 * 2 + 377 * 39 + 35 bytes.
    Nouvelle_image(320, 200, [](int x, int y) {
        u8 colour = 0;
        for (int plane = 0; plane < 4; ++plane) {
            const int row = y * 4 + plane;
            const int varied = row < 377 ? 40 : row == 377 ? 34 : 0;
            colour |= (x / 8 < varied && x % 8 == x / 8 % 8) << plane;
        }
        return colour;
    });
    EXPECT_EQ(Octets_ecrits(FORMAT_PC1).size(), 16389U);
    ASSERT_EQ(Charger_depuis(path), FICHIER_OK);
    EXPECT_EQ(Principal_Format_fichier, FORMAT_PC1);
}

} // namespace
