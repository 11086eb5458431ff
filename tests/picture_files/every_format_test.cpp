// What holds for all twelve formats.
#include "core/screen/cursor_pair.hpp"
#include "core/screen/palette_output.hpp"
#include "core/state/brush.hpp"
#include "core/ui/toolbar_display.hpp"
#include "drawing/brush.hpp"
#include "drawing/pages.hpp"
#include "picture_files/format_table.hpp"
#include "support/file_format.hpp"

#include <random>

namespace {

constexpr Point ECRAN_ATARI = {320, 200};

struct Image {
    Point Taille;
    Octets Pixels;

    friend bool operator==(const Image&, const Image&) = default;
};

Image Peindre(Point size, const Peintre& colour_at)
{
    Image picture = {size, {}};
    for (int y = 0; y < size.Y; ++y)
        for (int x = 0; x < size.X; ++x)
            picture.Pixels.push_back(colour_at(x, y));
    return picture;
}

Image Bruit(Point size, int colours)
{
    // Seeded by the width, so a picture is the same in each run.
    std::minstd_rand noise(size.X);
    return Peindre(size, [&](int, int) { return noise() % colours; });
}

Image Aplat(Point size, u8 colour)
{
    return Peindre(size, [=](int, int) { return colour; });
}

Image Contenu_de(Objet_du_fichier object)
{
    if (object == LA_BROSSE)
        return {{Brosse_Largeur, Brosse_Hauteur}, Brosse};
    return {{Principal_Largeur_image, Principal_Hauteur_image}, Pixels_de_l_image()};
}

void Poser(const Image& picture, Objet_du_fichier object)
{
    const auto [width, height] = picture.Taille;
    if (object == LA_BROSSE)
        Remplacer_la_brosse(Octets(picture.Pixels), width, height);
    else
        Nouvelle_image(width, height,
                       [&](int x, int y) { return picture.Pixels[y * picture.Taille.X + x]; });
}

bool Est_atari(int format)
{
    return format == FORMAT_PI1 || format == FORMAT_PC1;
}

Image Ce_que_garde(int format, const Image& picture)
{
    // An Atari file holds one full screen of 16 colours: a smaller picture is padded with 0, a
    // larger one cropped, and a colour keeps its low four bits, so 77 comes back as 13.
    if (!Est_atari(format))
        return picture;
    return Peindre(ECRAN_ATARI, [&](int x, int y) {
        const bool inside = x < picture.Taille.X && y < picture.Taille.Y;
        return inside ? picture.Pixels[y * picture.Taille.X + x] % 16 : 0;
    });
}

class EveryFormat : public Scenario_de_format, public testing::WithParamInterface<int> {
protected:
    // A palette file must leave the pixels alone.
    void Aller_et_retour(const Image& picture, Objet_du_fichier object)
    {
        SCOPED_TRACE(testing::Message() << picture.Taille.X << " x " << picture.Taille.Y
                                        << (object == LA_BROSSE ? " brush" : " picture"));
        // Takes the place of the saved picture before the load, so that pixels which come back can
        // only be the file's, and a format without pixels must leave this one standing.
        const Image other = Aplat({3, 2}, 99);
        Poser(picture, object);
        ASSERT_EQ(Sauver_sous(path, format, object), FICHIER_OK);
        Poser(other, object);
        // Forgets the format, so that the check below shows that the load found it again from the
        // file.
        Principal_Format_fichier = FORMAT_TOUS;
        ASSERT_EQ(Charger_depuis(path, object), FICHIER_OK);
        EXPECT_TRUE(Contenu_de(object) == (holds_pixels ? Ce_que_garde(format, picture) : other));
        if (object == L_IMAGE) {
            EXPECT_EQ(Principal_Format_fichier, format);
        }
    }

    const int format = GetParam();
    const bool holds_pixels = Fiche_du_format(format).Format_Backup_done;
};

TEST_P(EveryFormat, GivesBackAwkwardPicturesAndBrushes)
{
    const Image pictures[] = {Aplat({1, 1}, 0),
                              Aplat({1, 1}, 255),
                              Bruit({1, 70}, 256),
                              Bruit({17, 3}, 2),
                              Bruit({129, 5}, 256),
                              Aplat({259, 3}, 200),
                              Aplat({33, 4}, 0),
                              Bruit({321, 201}, 256),
                              Bruit({2049, 1}, 16),
                              Peindre({15, 9}, [](int x, int y) { return x > 4 && y > 2 ? 77 : 0; })};
    for (const Image& picture : pictures) {
        Aller_et_retour(picture, L_IMAGE);
        Aller_et_retour(picture, LA_BROSSE);
    }
}

TEST_P(EveryFormat, GivesBackThePalette)
{
    Nouvelle_image_bariolee(40, 30, NB_COULEURS);
    Fiche_palette expected = Principal_Palette;
    ASSERT_EQ(Sauver_sous(path, format), FICHIER_OK);
    // Blackens the palette first, so that entries which the file does not hold are expected as 0
    // below.
    Principal_Palette = {};
    ASSERT_EQ(Charger_depuis(path), FICHIER_OK);

    const int entries = format == FORMAT_CEL ? 0 : Est_atari(format) ? 16 : NB_COULEURS;
    // The Atari formats keep the upper four of a component's six bits, so 37 comes back as 36.
    const u8 bits = Est_atari(format) ? 0x3C : 0x3F;
    for (int entry = 0; entry < NB_COULEURS; ++entry)
        for (u8* component : {&expected[entry].Rouge, &expected[entry].Vert, &expected[entry].Bleu})
            *component &= entry < entries ? bits : 0;
    EXPECT_TRUE(Principal_Palette == expected);
}

// Sizes that some format is known by, and first bytes that spell another's signature.
TEST_P(EveryFormat, IsNotMistakenForAnother)
{
    // The sizes are chosen for the cell format, which starts with width and height, low byte
    // first: 19280 gives the letters PK and 77 the M. With 4 bytes of header and two pixels to a
    // byte, 8 x 191 makes 764 + 4 = 768 bytes, the size of a PAL.
    const Image pictures[] = {
        Bruit({128, 20}, 16),  // as a cell, it begins like a PC1
        Aplat({10, 256}, 0),   // ... like a PCX, given the pixel set below
        Aplat({19280, 77}, 5), // ... like a PKM
        Aplat({18770, 88}, 5), // ... like an SCx
        Bruit({8, 79}, 16),    // ... it has the size of a KCF
        Bruit({8, 191}, 16),   // ... of a PAL
        Bruit({10, 6406}, 16), // ... of a PI1
        Bruit({23, 32}, 256),  // as a cell with a header, it has the size of a PAL
    };
    for (Image picture : pictures) {
        // Aims at byte 65 of a 16-colour cell file, where a PCX header has its number of planes:
        // less the 4 bytes of header, at two pixels to a byte, that is pixel 123. Each picture
        // above has more pixels than that.
        picture.Pixels[(65 - 4) * 2 + 1] = 1;
        Aller_et_retour(picture, L_IMAGE);
    }

    // A PAL has three bytes for each entry, so the first case puts 10, 5, 1 and 8 in bytes 0 to 3,
    // and entry 21 puts its blue, 1, in byte 3 * 21 + 2 = 65.
    const std::vector<std::pair<int, Fiche_couleur>> palettes[] = {
        {{0, {10, 5, 1}}, {1, {8, 0, 0}}, {21, {0, 0, 1}}},     // as a PAL, it begins like a PCX
        {{16, {0, 20, 40}}, {17, {0, 32, 4}}, {48, {0, 4, 0}}}, // as a KCF, like a PCX
        {{16, {32, 0, 0}}},                                     // ... like a PC1
        {{16, {0, 0, 32}}, {17, {16, 0, 60}}},                  // ... like a cell of 8 x 79
    };
    for (const auto& entries : palettes) {
        Principal_Palette = {};
        for (const auto& [entry, colour] : entries)
            Principal_Palette[entry] = colour;
        Aller_et_retour(Aplat({5, 5}, 1), L_IMAGE);
    }
}

// A cut that leaves a sound file, which no reader could tell from a whole one.
bool Est_indecelable(int format, std::size_t length, std::size_t whole)
{
    constexpr std::size_t pal_size = 768;
    // Cut to 768 bytes, a file has the size of a whole PAL. A PCX that loses its last 769 bytes,
    // the palette and the marker before it, still has all its pixels.
    return length == pal_size || (format == FORMAT_PCX && length == whole - pal_size - 1);
}

// Every length near either end, and a sample of those between.
std::vector<std::size_t> Longueurs_a_essayer(std::size_t whole)
{
    constexpr std::size_t margin = 140;
    std::vector<std::size_t> lengths;
    for (std::size_t length = 0; length < whole; ++length)
        if (length < margin || length + margin > whole || length % (whole / 50) == 0)
            lengths.push_back(length);
    return lengths;
}

auto Image_et_palette()
{
    return std::pair(Contenu_de(L_IMAGE), Principal_Palette);
}

// Leaves the picture as it was, and the screen out of date.
void Charger_des_troncons(const std::string& folder, int format, const Octets& file)
{
    const auto load = [&](std::size_t length) {
        Ecrire_fichier(folder + "/cut", Octets(file.data(), file.data() + length));
        Upload_infos_page_principal();
        Principal_Repertoire_fichier = folder;
        Principal_Nom_fichier = "cut";
        Charger_image();
        // Copied before the Undo below, which takes the loaded picture away again.
        auto loaded = Image_et_palette();
        // A load that failed outright has nothing to undo, and neither has a format without
        // pixels; an Undo there would go back a step too far.
        if (Erreur_fichier != FICHIER_ECHEC && Fiche_du_format(format).Format_Backup_done)
            Undo();
        return loaded;
    };
    const auto whole = load(file.size());
    ASSERT_EQ(Erreur_fichier, FICHIER_OK);
    // A format without pixels is not undone, so the palette is now the file's own, and a cut file
    // that loaded part of it again could go unnoticed. This entry makes such a change show.
    Principal_Palette[2] = {1, 2, 3};
    const auto before = Image_et_palette();

    for (const std::size_t length : Longueurs_a_essayer(file.size())) {
        if (Est_indecelable(format, length, file.size()))
            continue;
        SCOPED_TRACE(testing::Message() << length << " of " << file.size() << " bytes");
        const auto loaded = load(length);
        // Checked even when the load reports an error: a cut file may fail, but it must not cost
        // the user's picture or palette.
        ASSERT_TRUE(Image_et_palette() == before);
        // It may succeed when all that is missing is what follows the picture.
        ASSERT_TRUE(Erreur_fichier != FICHIER_OK || loaded == whole);
    }
}

TEST_P(EveryFormat, ACutFileIsReportedAndCostsNoWork)
{
    // Both counts are tried, since a format may store 16 colours in another way than 256.
    for (const int colours : {16, 256}) {
        Nouvelle_image_bariolee(13, 7, colours);
        ASSERT_EQ(Sauver_sous(path, format), FICHIER_OK);
        Principal_Palette[2] = {1, 2, 3};
        Poser(Bruit({4, 4}, 256), L_IMAGE);
        Executer([&] {
            const Curseur_masque hidden;
            Charger_des_troncons(work_folder.Chemin(), format, Lire_fichier(path));
            Set_palette(Principal_Palette);
            Tout_reafficher();
        });
    }
}

// Range leaves out its end, hence the + 1 to reach the last format.
INSTANTIATE_TEST_SUITE_P(, EveryFormat, testing::Range<int>(FORMAT_PKM, NB_FORMATS + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             std::string name = Fiche_du_format(info.param).Format_Extension;
                             // A test name may hold only letters, digits and underscores, so the
                             // wildcard in an extension has to go.
                             std::replace(name.begin(), name.end(), '?', 'x');
                             return name;
                         });

} // namespace
