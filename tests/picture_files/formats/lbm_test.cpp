/*
 * Exercises the IFF pictures, planar ILBM and chunky PBM, with netpbm as the judge for ordinary
 * files and hand-made chunks for the special cases. Bmhd, Cmap, Camg and Body_planaire each
 * produce one chunk of a 4 x 1 picture, and Charger joins them in the given order inside a FORM.
 * Hold-and-modify pictures have more colours than the palette can hold, so their tests compare
 * with the nearest entry of the palette that the load has just set.
 */
#include "core/state/config.hpp"
#include "core/ui/nearest_colour.hpp"
#include "support/file_format.hpp"

#include <numeric>

namespace {

// 12 bytes of FORM, 28 of BMHD, 776 of CMAP and the 8 bytes that head the BODY chunk.
constexpr int DEBUT_DU_BODY = 824;

// A picture of 4 x 1 pixels, whose transparent colour is 3.
Octets Bmhd(u8 planes, u8 compression = 0, u8 masking = 0)
{
    // Masking comes before compression in the chunk, the reverse of the parameters. The
    // transparent colour is the word 0x0103, of which the low byte, 3, is expected in Back_color;
    // the last two words give a screen of 320 x 200.
    return Chunk_IFF("BMHD", {0,           4, 0, 1, 0, 0, 0, 0,  planes, masking,
                              compression, 0, 1, 3, 1, 1, 1, 64, 0,      200});
}

// Entry n is (n, 40, 8), as far as 63.
Octets Cmap(int colours)
{
    // Components are stored on 8 bits, so 160 and 32 load as 40 and 8. From entry 64 on, entry * 4
    // wraps around.
    Octets data;
    for (int entry = 0; entry < colours; ++entry)
        data.insert(data.end(), {static_cast<u8>(entry * 4), 160, 32});
    return Chunk_IFF("CMAP", data);
}

Octets Camg(u16 flags)
{
    return Chunk_IFF("CAMG", {0, 0, static_cast<u8>(flags >> 8), static_cast<u8>(flags)});
}

// Makes one row, plane by plane, with the first pixel in the highest bit and a zero byte that pads
// each plane to a word. It takes at most 8 pixels, and an empty list gives a blank row. For {5,
// 0x2F, 0x13, 40} the lowest bits are 1, 1, 1, 0, so plane 0 is 0xE0.
Octets Body_planaire(int planes, const Octets& pixels)
{
    Octets data;
    for (int plane = 0; plane < planes; ++plane) {
        u8 bits = 0;
        for (std::size_t x = 0; x < pixels.size(); ++x)
            bits |= (pixels[x] >> plane & 1) << (7 - x);
        data.insert(data.end(), {bits, 0});
    }
    return Chunk_IFF("BODY", data);
}

// Mean absolute difference per component. Neither picture may be empty, and b needs at least as
// many pixels as a, since only the end of a is checked.
double Erreur_moyenne(const Image_en_couleurs& a, const Image_en_couleurs& b)
{
    const auto distance = [](Fiche_couleur p, Fiche_couleur q) {
        return std::abs(p.Rouge - q.Rouge) + std::abs(p.Vert - q.Vert) + std::abs(p.Bleu - q.Bleu);
    };
    return std::inner_product(a.Pixels.begin(), a.Pixels.end(), b.Pixels.begin(), 0.0, std::plus(),
                              distance) /
           (3.0 * a.Largeur * a.Hauteur);
}

class Lbm : public Scenario_de_format {
protected:
    Resultat_de_fichier Charger(const std::string& form, const std::vector<Octets>& chunks)
    {
        Octets data(form.begin(), form.end());
        for (const Octets& chunk : chunks)
            data.insert(data.end(), chunk.begin(), chunk.end());
        return Charger_octets(Chunk_IFF("FORM", data));
    }
};

TEST_F(Lbm, ReadsWhatNetpbmWrites)
{
    for (const int colours : {2, 3, 16, 40, 199, 256}) {
        for (const std::string packing : {"-compress", "-nocompress"}) {
            SCOPED_TRACE(std::to_string(colours) + packing);
            Nouvelle_image_bariolee(145, 30, colours);
            const Image_en_couleurs picture = Couleurs_de_l_image();
            EXPECT_EQ(Ecrite_par("ppmtoilbm -maxplanes 8 " + packing, picture), picture);
        }
    }
}

TEST_F(Lbm, HoldAndModifyComesCloseToNetpbmsReading)
{
    Image_en_couleurs ramps = {64, 64, {}};
    for (u8 y = 0; y < 64; ++y)
        for (u8 x = 0; x < 64; ++x)
            ramps.Pixels.push_back({x, static_cast<u8>((x + y) / 2), y});
    for (const std::string mode : {"-ham6", "-ham8"}) {
        // This must come first: it leaves the file at path for netpbm to read again, and loads the
        // palette that Meilleure_couleur searches.
        const Image_en_couleurs loaded = Ecrite_par("ppmtoilbm " + mode, ramps);
        // Each pixel can be no better than the palette's nearest colour.
        Image_en_couleurs best = Lire_par_netpbm("ilbmtoppm", path);
        for (Fiche_couleur& colour : best.Pixels)
            colour = Principal_Palette[Meilleure_couleur(colour)];
        EXPECT_LT(Erreur_moyenne(loaded, best), 1.5) << mode;
    }
}

// The width is even because ilbmtoppm does not skip the padding of a chunky row.
TEST_F(Lbm, NetpbmReadsWhatWeWrite)
{
    Nouvelle_image_bariolee(300, 9, 256);
    EXPECT_EQ(Relue_par("ilbmtoppm", FORMAT_LBM), Couleurs_de_l_image());
}

TEST_F(Lbm, RowsAndChunksArePaddedToWords)
{
    Nouvelle_image(5, 1, [](int x, int) { return Octets{1, 1, 1, 1, 3}[x]; });
    const Octets file = Octets_ecrits(FORMAT_LBM);
    // The row is padded to 1, 1, 1, 1, 3, 0. 0xFD repeats the next byte 4 times, and 1 announces
    // two literal bytes, the 3 and the padding. The 5 bytes that result are odd in number, so the
    // chunk is padded too.
    EXPECT_EQ(Octets(file.begin() + DEBUT_DU_BODY - 8, file.end()),
              Chunk_IFF("BODY", {0xFD, 1, 1, 3, 0}));
    EXPECT_EQ(file, Chunk_IFF("FORM", Octets(file.begin() + 8, file.end())));
}

TEST_F(Lbm, TheModeIsDeclaredOrElseGuessedFromThePalette)
{
    // Read as hold-and-modify on 6 planes, the two high bits choose what changes: 5 takes entry 5,
    // (5, 40, 8); 0x2F sets red to 15 * 4 = 60; 0x13 sets blue to 3 * 4 = 12; 40 sets red to 8 * 4
    // = 32.
    const Octets values = {5, 0x2F, 0x13, 40};
    enum Mode { ORDINAIRE, DEMI, HAM };
    const struct {
        u8 planes;
        int colours;
        Octets camg;
        // An empty camg adds no chunk, which leaves the mode to be guessed, whereas Camg(0)
        // declares an ordinary picture and must win over the guess.
        Mode mode;
    } cases[] = {{6, 16, {}, HAM},          {6, 32, {}, DEMI},           {6, 40, {}, ORDINAIRE},
                 {6, 64, {}, ORDINAIRE},    {6, 16, Camg(0), ORDINAIRE}, {6, 32, Camg(0x800), HAM},
                 {6, 64, Camg(0x80), DEMI}, {8, 65, {}, ORDINAIRE}};
    for (const auto& [planes, colours, camg, mode] : cases) {
        SCOPED_TRACE(testing::Message() << colours << " colours, CAMG of " << camg.size());
        ASSERT_EQ(
            Charger("ILBM", {Bmhd(planes), Cmap(colours), camg, Body_planaire(planes, values)}),
            FICHIER_OK);
        const Octets held = {5, Meilleure_couleur({60, 40, 8}), Meilleure_couleur({60, 40, 12}),
                             Meilleure_couleur({32, 40, 12})};
        EXPECT_EQ(Pixels_de_l_image(), mode == HAM ? held : values);
        // In half-bright mode entry 40 is half of entry 8, (8, 40, 8), even when the file brings
        // 64 colours of its own.
        EXPECT_EQ(Principal_Palette[40] == (Fiche_couleur{4, 20, 4}), mode == DEMI);
    }
}

TEST_F(Lbm, HoldAndModifyFillsThePaletteWithShades)
{
    ASSERT_EQ(Charger("ILBM", {Bmhd(6), Cmap(16), Body_planaire(6, {})}), FICHIER_OK);
    // The shades start from entry 2, (2, 40, 8). The first adds 16 to red and green, the second
    // lowers green by 16 and blue to its floor of 0, and the third adds 8 to each component.
    EXPECT_EQ(Principal_Palette[3 * 16 + 2], (Fiche_couleur{18, 56, 8}));
    EXPECT_EQ(Principal_Palette[13 * 16 + 2], (Fiche_couleur{2, 24, 0}));
    EXPECT_EQ(Principal_Palette[15 * 16 + 2], (Fiche_couleur{10, 48, 16}));

    ASSERT_EQ(Charger("ILBM", {Bmhd(8), Cmap(64), Body_planaire(8, {60, 0x40 | 24})}), FICHIER_OK);
    EXPECT_EQ(Principal_Palette[64 + 60], (Fiche_couleur{63, 40, 8}));
    // 0x40 | 24 keeps red and green and sets blue to 24. The nearest entry to (60, 40, 24) is in
    // the last block of 64 shades.
    EXPECT_EQ(Pixels_de_l_image(), (Octets{60, 192 + 60, 0, 0}));
}

TEST_F(Lbm, SkipsMasksUnknownChunksAndEmptyBlocks)
{
    Config.Effacer_palette = false;
    const Fiche_couleur kept = Principal_Palette[3];
    // With masking 1 a third plane follows the two of the picture. It must be read and dropped, so
    // 4, 5, 6, 2 become 0, 1, 2, 2.
    ASSERT_EQ(Charger("ILBM", {Chunk_IFF("ANNO", {'a'}), Bmhd(2, 0, 1), Cmap(3),
                               Body_planaire(3, {4, 5, 6, 2})}),
              FICHIER_OK);
    EXPECT_EQ(Pixels_de_l_image(), (Octets{0, 1, 2, 2}));
    EXPECT_EQ(Principal_Palette[3], kept);
    EXPECT_EQ(std::tuple(Back_color, Ecran_original_X, Ecran_original_Y), std::tuple(3, 320, 200));

    // 128 is a block that yields nothing, {0, 7} is one literal byte, and 0xF0 asks for 17 copies
    // where 3 pixels remain.
    ASSERT_EQ(Charger("PBM ", {Bmhd(8, 1), Cmap(16), Chunk_IFF("BODY", {128, 0, 7, 0xF0, 200})}),
              FICHIER_OK);
    EXPECT_EQ(Pixels_de_l_image(), (Octets{7, 200, 200, 200}));
}

TEST_F(Lbm, BadFilesAreReported)
{
    const Octets body = Body_planaire(8, {});
    const std::pair<std::vector<Octets>, Resultat_de_fichier> cases[] = {
        {{Bmhd(0), Cmap(2), body}, FICHIER_ECHEC},
        {{Bmhd(9), Cmap(2), body}, FICHIER_ECHEC},
        {{Bmhd(8), Cmap(257), body}, FICHIER_ECHEC},
        {{Bmhd(8), body}, FICHIER_ECHEC},
        {{Bmhd(7), Cmap(32), Camg(0x800), body}, FICHIER_ECHEC},
        {{Bmhd(1, 1), Cmap(2), Chunk_IFF("BODY", {0xFE, 0})}, FICHIER_ENDOMMAGE},
        {{Bmhd(2), Cmap(4), Body_planaire(1, {}), Chunk_IFF("ANNO", {})}, FICHIER_ENDOMMAGE}};
    // A reference is needed, as the case number is the distance of its address from the start of
    // the array.
    for (const auto& bad : cases)
        EXPECT_EQ(Charger("ILBM", bad.first), bad.second) << "case " << &bad - cases;
}

} // namespace
