/*
 * Covers KiSS cells and palettes, both with the 32-byte header and without it. Avec_entete builds
 * the files with a header, and the headerless ones are written out or saved by the program itself.
 * Without a header the loader has only sizes and contents to tell a cell from a palette, which
 * several tests turn on. Cells must leave the palette alone, and refused files must leave both
 * palette and pages as they were.
 */
#include "core/state/config.hpp"
#include "drawing/brush.hpp"
#include "drawing/pages.hpp"
#include "support/file_format.hpp"

namespace {

constexpr u8 CELLULE = 0x20;
constexpr u8 PALETTE = 0x10;

// The words are the width, the height and the two offsets.
Octets Avec_entete(u8 mark, u8 bits, const std::array<int, 4>& words, const Octets& data)
{
    // The four words, low byte first, end at byte 16; zeros fill the header up to 32.
    Octets file = {'K', 'i', 'S', 'S', mark, bits, 0, 0};
    for (const int word : words)
        file.insert(file.end(), {static_cast<u8>(word), static_cast<u8>(word >> 8)});
    file.resize(32);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

using Kiss = Scenario_de_format;

TEST_F(Kiss, TheColoursBeingSavedChooseTheFormOfACell)
{
    Nouvelle_image(4, 3, [](int x, int y) { return x == 2 && y == 1 ? 16 : x == 1 && y == 2; });
    // The empty first column and row become the offset (1, 1), but the empty last column is kept.
    // Colour 16 does not fit in 4 bits, hence 8 bits and a header.
    EXPECT_EQ(Octets_ecrits(FORMAT_CEL),
              Avec_entete(CELLULE, 8, {3, 2, 1, 1}, {0, 16, 0, 1, 0, 0}));

    Remplacer_la_brosse({0, 1, 2, 0, 4, 15}, 3, 2);
    // With 15 as the highest colour, pixels take 4 bits, high half first: 0, 1, 2 becomes 0x01,
    // 0x20. There is no offset in this form, and the brush's empty first column is kept.
    const Octets headerless = {3, 0, 2, 0, 0x01, 0x20, 0x04, 0xF0};
    EXPECT_EQ(Octets_ecrits(FORMAT_CEL, LA_BROSSE), headerless);
    ASSERT_EQ(Charger_octets(headerless), FICHIER_OK);
    EXPECT_EQ(Dessin_de({0, 0, 3, 2}), (Dessin{".12", ".4#"}));
}

TEST_F(Kiss, ACellLiesAtItsOffsetAndLeavesThePalette)
{
    const Fiche_palette palette = Principal_Palette;
    // The low halves of 0x39 and 0x69 are padding. The picture grows to 2 + 3 by 1 + 2 pixels to
    // hold the offset.
    ASSERT_EQ(Charger_octets(Avec_entete(CELLULE, 4, {3, 2, 2, 1}, {0x12, 0x39, 0x45, 0x69})),
              FICHIER_OK);
    EXPECT_EQ(Dessin_de({0, 0, Principal_Largeur_image, Principal_Hauteur_image}),
              (Dessin{".....", "..123", "..456"}));
    EXPECT_EQ(Ecran_original_X, 5);
    EXPECT_EQ(Principal_Palette, palette);
}

TEST_F(Kiss, BadFilesAreReported)
{
    const Fiche_palette palette = Principal_Palette;
    // 65535 + 2 exceeds 16 bits, 32767 + 1 exceeds a signed 16-bit value, and 65535 x 65535 a
    // signed 32-bit one. 200 x 2 colours of 3 bytes need 1200 bytes, one more than given.
    for (const Octets& file :
         {Avec_entete(CELLULE, 32, {1, 1, 0, 0}, Octets(4)),
          Avec_entete(CELLULE, 8, {2, 1, 65535, 0}, Octets(2)),
          Avec_entete(CELLULE, 8, {1, 1, 0, 32767}, Octets(1)),
          Avec_entete(PALETTE, 16, {1, 1, 0, 0}, Octets(3)),
          Avec_entete(PALETTE, 24, {200, 2, 0, 0}, Octets(1199)),
          Avec_entete(PALETTE, 12, {65535, 65535, 0, 0}, Octets(900)), Octets(320, 16)})
        EXPECT_EQ(Charger_octets(file), FICHIER_ECHEC);
    EXPECT_EQ(Principal_Backups.Nb_pages_allouees(), 1);
    EXPECT_EQ(Principal_Palette, palette);
    EXPECT_EQ(Charger_octets(Avec_entete(CELLULE, 8, {2, 2, 0, 0}, {1, 2, 3})), FICHIER_ENDOMMAGE);
}

TEST_F(Kiss, TenPalettesOfSixteenLieFromEntry16On)
{
    Principal_Palette[16] = {63, 8, 4};
    Principal_Palette[175] = {4, 8, 12};
    const Octets file = Octets_ecrits(FORMAT_KCF);
    ASSERT_EQ(file.size(), 320);
    // Red and blue share the first byte and green has the second: 63, 8, 4 shrinks to 15, 2, 1,
    // written 0xF1, 2.
    EXPECT_EQ((Octets{file[0], file[1], file[318], file[319]}), (Octets{0xF1, 2, 0x13, 2}));

    for (const bool clear : {false, true}) {
        Config.Effacer_palette = clear;
        Principal_Palette.fill({1, 1, 1});
        ASSERT_EQ(Charger_octets(file), FICHIER_OK);
        // The first of the ten palettes, saved from entry 16, is loaded at entry 0 as well. Its 63
        // comes back as 15 * 4 = 60.
        EXPECT_EQ(Principal_Palette[0], (Fiche_couleur{60, 8, 4}));
        EXPECT_EQ(Principal_Palette[175], (Fiche_couleur{4, 8, 12}));
        EXPECT_EQ(Principal_Palette[176].Rouge, clear ? 0 : 1);
    }
}

TEST_F(Kiss, ColoursPastTheLastEntryAreDropped)
{
    ASSERT_EQ(Charger_octets(Avec_entete(PALETTE, 24, {200, 2, 0, 0}, Octets(1200, 20))),
              FICHIER_OK);
    EXPECT_EQ(Principal_Palette[255], (Fiche_couleur{5, 5, 5}));
    ASSERT_EQ(Charger_octets(Avec_entete(PALETTE, 12, {200, 2, 0, 0}, Octets(800, 0x12))),
              FICHIER_OK);
    EXPECT_EQ(Principal_Palette[255], (Fiche_couleur{4, 8, 8}));
}

TEST_F(Kiss, APaletteThatWouldPassForACellGetsAHeader)
{
    // As words these are 8 and 79, and a cell of 8 x 79 has 320 bytes.
    Principal_Palette[16] = {0, 0, 32};
    // Red 4 and blue 15 make the byte 0x4F, or 79. Such a cell takes 4 bytes for its words and 79
    // rows of 4.
    Principal_Palette[17] = {16, 0, 60};
    ASSERT_EQ(Charger_octets(Octets_ecrits(FORMAT_KCF)), FICHIER_OK);
    EXPECT_EQ(Principal_Format_fichier, FORMAT_KCF);
    EXPECT_EQ(Principal_Palette[1], (Fiche_couleur{16, 0, 60}));
}

} // namespace
