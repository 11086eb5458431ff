// The load driver: when a loaded page counts as held by its file.
#include "core/state/config.hpp"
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

} // namespace
