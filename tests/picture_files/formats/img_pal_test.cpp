/*
 * Saves a 3 x 2 picture as IMG or PAL, checks bytes at fixed offsets, then loads the file back at
 * various sizes to see which are refused, damaged or accepted.
 */
#include "drawing/page_files.hpp"
#include "support/file_format.hpp"

namespace {

class ImgAndPal : public Scenario_de_format {
protected:
    Octets Ecrit(int format)
    {
        Nouvelle_image(3, 2, [](int x, int y) { return 1 + x + 3 * y; });
        Principal_Palette[0] = {63, 32, 1};
        return Octets_ecrits(format);
    }

    Resultat_de_fichier Charger(Octets file, std::size_t size)
    {
        file.resize(size);
        return Charger_octets(file);
    }
};

TEST_F(ImgAndPal, AnImgHasItsPaletteAt128AndItsRowsAt896)
{
    const Octets file = Ecrit(FORMAT_IMG);
    ASSERT_EQ(file.size(), 902);
    EXPECT_EQ(Octets(&file[0], &file[16]),
              (Octets{1, 0, 0x47, 0x12, 0x6D, 0xB0, 3, 0, 2, 0, 0, 0, 0, 0, 0xFF, 0}));
    EXPECT_EQ(file[32], 0x40);
    // Six-bit components are stored times 4 here: 63, 32, 1 becomes 252, 128, 4.
    EXPECT_EQ(Octets(&file[128], &file[131]), (Octets{252, 128, 4}));

    EXPECT_EQ(Charger(file, 895), FICHIER_ECHEC);
    // 899 is 896 + 3, so the first row is there and is kept.
    EXPECT_EQ(Charger(file, 899), FICHIER_ENDOMMAGE);
    EXPECT_EQ(Dessin_de({0, 0, 3, 2}), (Dessin{"123", "..."}));
}

TEST_F(ImgAndPal, APalIsThePaletteAloneAndKnownByItsSize)
{
    Octets file = Ecrit(FORMAT_PAL);
    ASSERT_EQ(file.size(), 768);
    EXPECT_EQ(Octets(&file[0], &file[3]), (Octets{63, 32, 1}));

    // A PAL stores components unscaled; 200 is capped at 63, where a mask of 6 bits would give 8.
    file[1] = 200;
    EXPECT_EQ(Charger(file, 769), FICHIER_ECHEC);
    EXPECT_EQ(Charger(file, 768), FICHIER_OK);
    EXPECT_EQ(Principal_Palette[0], (Fiche_couleur{63, 63, 1}));
    EXPECT_EQ(Dessin_de({0, 0, 3, 2}), (Dessin{"123", "456"}));
    EXPECT_TRUE(Principal_Image_modifiee());
}

} // namespace
