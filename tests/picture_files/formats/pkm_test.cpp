/*
 * Saves and loads PKM pictures, partly as round trips and partly from bytes built by hand. Charger
 * joins a header, a palette, fields and a pixel stream and loads the result; Flux_ecrit goes the
 * other way and returns the pixel stream of a file just written. The last tests check what a bad
 * file leaves of the picture in use.
 */
#include "core/state/brush.hpp"
#include "drawing/brush.hpp"
#include "drawing/page_files.hpp"
#include "drawing/pages.hpp"
#include "support/file_format.hpp"

namespace {

// Ten header bytes, 768 of palette and two for the size of the fields make 780; the fields before
// the streams compared here take 9 more.
constexpr int DEBUT_DES_PIXELS = 780 + 9;

class Pkm : public Scenario_de_format {
protected:
    // A 3 x 2 picture with markers 1 and 2, and every component of its palette out of range.
    Resultat_de_fichier Charger(const Octets& fields, const Octets& pixels)
    {
        Octets file = {'P', 'K', 'M', 0, 1, 2, 3, 0, 2, 0};
        file.resize(778, 200);
        file.insert(file.end(), {static_cast<u8>(fields.size()), 0});
        file.insert(file.end(), fields.begin(), fields.end());
        file.insert(file.end(), pixels.begin(), pixels.end());
        return Charger_octets(file);
    }

    Octets Flux_ecrit(Objet_du_fichier object = L_IMAGE)
    {
        const Octets file = Octets_ecrits(FORMAT_PKM, object);
        return {file.begin() + DEBUT_DES_PIXELS, file.end()};
    }
};

TEST_F(Pkm, KeepsAllThatThePictureHas)
{
    Nouvelle_image(37, 21, [](int x, int y) { return (x * 7 + y * 37) % 256; });
    Principal_Palette[9] = {1, 2, 63};
    Principal_Commentaire = "A comment";
    Back_color = 77;
    const auto saved = std::tuple(Pixels_de_l_image(), Principal_Palette, Principal_Commentaire);
    ASSERT_EQ(Sauver_sous(path, FORMAT_PKM), FICHIER_OK);

    Principal_Palette = {};
    Principal_Commentaire.clear();
    Back_color = 0;
    Nouvelle_image(5, 5);
    ASSERT_EQ(Charger_depuis(path), FICHIER_OK);
    EXPECT_TRUE(saved == std::tuple(Pixels_de_l_image(), Principal_Palette, Principal_Commentaire));
    EXPECT_EQ(Back_color, 77);
    EXPECT_EQ(Ecran_original_X, 640);
}

TEST_F(Pkm, RunsCrossRowsAndTakeTheShortestForm)
{
    Nouvelle_image(350, 200);
    // 350 x 200 is 70000 pixels of colour 0: one run of 0xFFFF, then one of 4465, which is 0x1171,
    // high byte first.
    EXPECT_EQ(Flux_ecrit(), (Octets{2, 0, 0xFF, 0xFF, 2, 0, 0x11, 0x71}));

    // The markers come from the brush's colours, not from the picture's.
    Remplacer_la_brosse({1, 1, 0, 0, 0, 2}, 2, 3);
    EXPECT_EQ(Flux_ecrit(LA_BROSSE), (Octets{1, 1, 3, 0, 3, 2}));
}

TEST_F(Pkm, ReadsWhatOtherWritersMayProduce)
{
    Octets fields = {7, 2, 0, 0, 0, 40};
    fields.resize(fields.size() + 40, 'c');
    // Marker 1 repeats colour 9 zero times, 5 is a plain pixel, and marker 2 asks for 200 pixels
    // of 6 where only five are left.
    ASSERT_EQ(Charger(fields, {1, 9, 0, 5, 2, 6, 0, 200}), FICHIER_OK);
    EXPECT_EQ(Dessin_de({0, 0, 3, 2}), (Dessin{"566", "666"}));
    EXPECT_EQ(Principal_Commentaire, std::string(32, 'c'));
    EXPECT_EQ(Principal_Palette[0], (Fiche_couleur{63, 63, 63}));
}

TEST_F(Pkm, BadFieldsHaveNoEffectAtAll)
{
    Cliquer({1, 1});
    const Fiche_palette palette = Principal_Palette;
    for (const Octets& fields :
         {Octets{2, 1, 9, 1, 3, 0, 0, 0}, Octets{0, 1, 'c', 2, 2, 9, 9}, Octets{0, 3, 'c'}}) {
        EXPECT_EQ(Charger(fields, {5, 5, 5, 5, 5, 5}), FICHIER_ECHEC);
        EXPECT_EQ(Principal_Backups.Nb_pages_allouees(), 2);
        EXPECT_EQ(Principal_Palette, palette);
        EXPECT_EQ(Principal_Nom_fichier + Principal_Commentaire, "NO_NAME.PKM");
        // The first set of fields holds a complete value 9 ahead of its bad field, and that value
        // must not be kept either.
        EXPECT_EQ(Back_color, 0);
        EXPECT_TRUE(Principal_Image_modifiee());
    }
}

TEST_F(Pkm, AShortStreamShowsWhatWasReadWithTheOldPictureOneUndoAway)
{
    Cliquer({1, 1});
    // After four plain pixels, marker 1 and colour 9 lack their count, so the last two pixels stay
    // empty.
    EXPECT_EQ(Charger({}, {5, 6, 7, 8, 1, 9}), FICHIER_ENDOMMAGE);
    EXPECT_EQ(Dessin_de({0, 0, 3, 2}), (Dessin{"567", "8.."}));
    Presser('u');
    EXPECT_EQ(Compter_pixels(15), 1);
    EXPECT_EQ(Principal_Nom_fichier, "NO_NAME.PKM");
}

} // namespace
