// The load driver: when a loaded page counts as held by its file.
#include "core/state/config.hpp"
#include "core/state/file_selector.hpp"
#include "core/state/graphics.hpp"
#include "drawing/page_files.hpp"
#include "support/file_format.hpp"
#include "support/quit_promise.hpp"

namespace {

Octets Octets_de(std::initializer_list<Octets> parts)
{
    Octets bytes;
    for (const Octets& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

Octets Mots_le(std::initializer_list<u32> fields)
{
    Octets bytes;
    for (const u32 field : fields)
        for (const int shift : {0, 8, 16, 24})
            bytes.push_back(field >> shift);
    return bytes;
}

// A picture of 2 x 2 pixels.
Octets Pcx(u8 bits, u8 header_palette, const Octets& data)
{
    Octets file = {10, 5, 0, bits, 0, 0, 0, 0, 1, 0, 1, 0};
    file.resize(64, header_palette);
    file.insert(file.end(), {0, 1, 2});
    file.resize(128);
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// One pixel, of colour 2, behind a screen whose table has two entries.
Octets Gif()
{
    return {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 9,    9,    9, 20, 20,
            20,  ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x54, 0x01, 0, ';'};
}

// One pixel of colour 1, in 8 bits, after a table of one entry.
Octets Bmp()
{
    return Octets_de({{'B', 'M'},
                      Mots_le({0, 0, 0, 40, 1, 1, 8 << 16 | 1, 0, 0, 0, 0, 1, 0}),
                      {255, 255, 255, 0, 1, 0, 0, 0}});
}

// One pixel of colour 0, in a table of three colours and a black one.
Octets Gif_de_trois_couleurs(Fiche_couleur first)
{
    return {'G', 'I', 'F',         '8',        '9',        'a',  1,  0,  1,  0,   0x81,
            0,   0,   first.Rouge, first.Vert, first.Bleu, 200,  10, 10, 10, 200, 10,
            0,   0,   0,           ',',        0,          0,    0,  0,  1,  0,   1,
            0,   0,   2,           2,          0x44,       0x01, 0,  ';'};
}

// One pixel of colour 255, whose table of 256 colours ends with `last`.
Octets Bmp_de_256_couleurs(Fiche_couleur last)
{
    Octets table;
    for (int entry = 0; entry < NB_COULEURS - 1; ++entry)
        table.insert(table.end(), {static_cast<u8>(entry), 128, 64, 0});
    table.insert(table.end(), {last.Bleu, last.Vert, last.Rouge, 0});
    return Octets_de({{'B', 'M'},
                      Mots_le({0, 0, 0, 40, 1, 1, 8 << 16 | 1, 0, 0, 0, 0, 0, 0}),
                      table,
                      {255, 0, 0, 0}});
}

// A picture of 4 x 1 pixels in `planes` planes, whose CMAP sets `colours` entries.
Octets Lbm(u8 planes, int colours, const Octets& pixels, const Octets& extra = {})
{
    Octets cmap;
    for (int entry = 0; entry < colours; ++entry)
        cmap.insert(cmap.end(), {static_cast<u8>(entry * 4), 160, 32});
    Octets body;
    for (int plane = 0; plane < planes; ++plane) {
        u8 bits = 0;
        for (std::size_t x = 0; x < pixels.size(); ++x)
            bits |= (pixels[x] >> plane & 1) << (7 - x);
        body.insert(body.end(), {bits, 0});
    }
    const Octets bmhd = {0, 4, 0, 1, 0, 0, 0, 0, planes, 0, 0, 0, 0, 0, 1, 1, 1, 64, 0, 200};
    return Chunk_IFF("FORM", Octets_de({{'I', 'L', 'B', 'M'},
                                        Chunk_IFF("BMHD", bmhd),
                                        Chunk_IFF("CMAP", cmap),
                                        extra,
                                        Chunk_IFF("BODY", body)}));
}

using Chargement_du_pilote = Scenario_de_format;

// Each file's pixels use a colour that its reader does not set; with Clear_palette off, the
// reader leaves there the colour that entry `source` of the page before had. A fresh start has
// its start-up colour there, or black when its settings ask for a cleared palette, and the
// settings may change before the next start.
TEST_F(Chargement_du_pilote, AColourThatTheFileDoesNotSetLeavesThePageToBeSaved)
{
    struct Cas {
        const char* Nom;
        Octets Fichier;
        int Source;
    };
    const Cas cases[] = {
        {"2-colour PCX", Pcx(1, 0, {0x80, 0, 0x40, 0}), 0},
        {"4-colour PCX", Pcx(2, 0x40, {0x60, 0, 0x30, 0}), 0},
        {"8-bit PCX without its final palette", Pcx(8, 0, {200, 0, 1, 0}), 200},
        {"GIF past its colour table", Gif(), 2},
        {"BMP with a short colour table", Bmp(), 1},
        {"LBM with fewer colours than its planes", Lbm(2, 3, {0, 1, 2, 3}), 3},
        {"LBM whose half-bright entries come from unset ones",
         Lbm(6, 16, {0, 48, 1, 2}, Chunk_IFF("CAMG", {0, 0, 0, 0x80})), 16},
        {"hold-and-modify LBM that takes an unset entry",
         Lbm(6, 8, {9, 0, 0, 0}, Chunk_IFF("CAMG", {0, 0, 8, 0})), 9},
    };
    Config.Effacer_palette = false;
    for (const auto& [name, file, source] : cases) {
        SCOPED_TRACE(name);
        // With a black start-up colour at `source`, the page is the one that any fresh start
        // loads.
        Palette_defaut[source] = {};
        Principal_Palette = Palette_defaut;
        Principal_Palette[source == 0 ? 1 : 0] = {1, 2, 3};
        ASSERT_EQ(Charger_octets(file), FICHIER_OK);
        EXPECT_FALSE(Principal_Image_modifiee());

        // With another, the page is the one that this fresh start loads, but not one whose
        // settings clear the palette.
        Palette_defaut[source] = {6, 2, 20};
        Principal_Palette = Palette_defaut;
        ASSERT_EQ(Charger_octets(file), FICHIER_OK);
        EXPECT_TRUE(Principal_Image_modifiee());

        Palette_defaut[source] = {};
        Principal_Palette = Palette_defaut;
        Principal_Palette[source] = {6, 2, 20};
        ASSERT_EQ(Charger_octets(file), FICHIER_OK);
        EXPECT_TRUE(Principal_Image_modifiee());
        EXPECT_EQ(Ce_que_Q_perdrait(PAGE_DE_DEVANT), "");
    }
}

TEST_F(Chargement_du_pilote, AFileThatGivesEveryColourThatItsPixelsUseHoldsThePage)
{
    Octets with_final_palette = Pcx(8, 0, {200, 0, 1, 0});
    with_final_palette.push_back(12);
    with_final_palette.resize(with_final_palette.size() + 768, 40);
    // Cleared entries are black in a fresh start too; a palette after the pixels is one of the
    // file's own.
    const std::tuple<const char*, bool, Octets> cases[] = {
        {"2-colour PCX, cleared", true, Pcx(1, 0, {0x80, 0, 0x40, 0})},
        {"PCX with its final palette", false, with_final_palette},
    };
    for (const auto& [name, clear, file] : cases) {
        SCOPED_TRACE(name);
        Config.Effacer_palette = clear;
        Principal_Palette.fill({6, 2, 20});
        ASSERT_EQ(Charger_octets(file), FICHIER_OK);
        EXPECT_FALSE(Principal_Image_modifiee());
    }
}

// Any colour at all may be one that the file gives: none of these makes Q ask once it is loaded,
// in a fresh start or after another picture, whether the palette is cleared first or not.
TEST_F(Chargement_du_pilote, AFileThatGivesItsColoursHoldsThePageWhateverTheyAre)
{
    Palette_defaut[0] = {};
    Palette_defaut[255] = {63, 63, 63};
    Nouvelle_image(4, 2);
    Principal_Palette = Palette_defaut;
    Principal_Palette[0] = {1, 0, 0};
    const Octets own_pkm = Octets_ecrits(FORMAT_PKM);
    const std::tuple<const char*, Octets> files[] = {
        {"GIF whose colour 0 is 5, 2, 1", Gif_de_trois_couleurs({5, 2, 1})},
        {"BMP whose colour 255 is 6, 253, 254", Bmp_de_256_couleurs({6, 253, 254})},
        {"PKM whose colour 0 is 1, 0, 0", own_pkm},
    };
    for (const auto& [name, file] : files) {
        for (const bool clear : {false, true}) {
            for (const bool fresh : {true, false}) {
                SCOPED_TRACE(std::string(name) + (clear ? ", cleared" : "") +
                             (fresh ? ", in a fresh start" : ", after another picture"));
                Config.Effacer_palette = clear;
                Principal_Palette = Palette_defaut;
                if (!fresh)
                    Principal_Palette.fill({63, 0, 63});
                ASSERT_EQ(Charger_octets(file), FICHIER_OK);
                EXPECT_FALSE(Principal_Image_modifiee());
                EXPECT_EQ(Ce_que_Q_perdrait(PAGE_DE_DEVANT), "");
            }
        }
    }
}

// Hold and modify matches each pixel's colour to the whole palette, the entries that the file
// leaves included, so the pixels too must be those of a fresh start.
TEST_F(Chargement_du_pilote, HoldAndModifyHoldsThePageOnlyWhereAFreshStartMatchesItsPixelsAlike)
{
    const Octets ham = Chunk_IFF("CAMG", {0, 0, 8, 0});
    enum { ROUGE = 0x20, VERT = 0x30, BLEU = 0x10 };
    // Entry 0, then its red, green and blue changed to those of start-up colour 8.
    Palette_defaut[8] = {20, 36, 44};
    const Octets towards_a_left_entry = Lbm(6, 8, {0, ROUGE | 5, VERT | 9, BLEU | 11}, ham);
    // Entry 0, then its red changed to that of entry 4, which is then the only exact match.
    const Octets towards_a_given_entry = Lbm(6, 8, {0, ROUGE | 1, 0, 0}, ham);

    const std::tuple<const char*, bool, Octets, bool> cases[] = {
        {"towards a left entry, after another picture", false, towards_a_left_entry, false},
        {"towards a left entry, cleared", true, towards_a_left_entry, false},
        {"towards a given entry, after another picture", false, towards_a_given_entry, true},
        {"towards a given entry, cleared", true, towards_a_given_entry, true},
    };
    for (const auto& [name, clear, file, held] : cases) {
        SCOPED_TRACE(name);
        Config.Effacer_palette = clear;
        Principal_Palette.fill({63, 0, 63});
        ASSERT_EQ(Charger_octets(file), FICHIER_OK);
        EXPECT_EQ(Principal_Image_modifiee(), !held);
        EXPECT_EQ(Ce_que_Q_perdrait(PAGE_DE_DEVANT), "");
    }
}

// A cell of 16 colours has no header but its size, and a width of 1290 makes it look like a PCX
// header to a fresh start, which finds a final palette's mark where colours 0 and 12 meet.
TEST_F(Chargement_du_pilote, AFileThatAFreshStartTakesForAnotherFormatHoldsNoPage)
{
    Nouvelle_image(1290, 256, [](int x, int y) -> u8 {
        if (y == 0 && x == 123)
            return 8; // the planes of that header
        return y == 254 && x == 1043 ? 12 : 0;
    });
    Principal_Palette = Palette_defaut;
    Ecrire_fichier(path, {});
    ASSERT_EQ(Sauver_sous(path, FORMAT_CEL), FICHIER_OK);
    EXPECT_TRUE(Principal_Image_modifiee());
    EXPECT_EQ(Ce_que_Q_perdrait(PAGE_DE_DEVANT), "");

    // Loaded through the selector's filter, it is the same picture, but not the next start's.
    Principal_Format = FORMAT_CEL;
    ASSERT_EQ(Charger_depuis(path), FICHIER_OK);
    EXPECT_EQ(Principal_Format_fichier, FORMAT_CEL);
    EXPECT_TRUE(Principal_Image_modifiee());
    Principal_Format = FORMAT_TOUS;
}

} // namespace
