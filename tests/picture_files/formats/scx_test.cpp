/*
 * Checks SCX files by their bytes and by loading them: the extension and header that a width gives
 * on saving, and the planar form on reading.
 */
#include "picture_files/formats/scx.hpp"
#include "support/file_format.hpp"

namespace {

using Scx = Scenario_de_format;

TEST_F(Scx, TheWidthGivesTheExtensionItsLastLetter)
{
    Nouvelle_image(640, 2, [](int x, int) { return x; });
    ASSERT_EQ(Sauver_sous(work_folder / "a.SC?", FORMAT_SCX), FICHIER_OK);
    const Octets file = Lire_fichier(work_folder / "a.SCF");
    ASSERT_EQ(file.size(), 10U + 768 + 2 * 640);
    EXPECT_EQ(Octets(file.begin(), file.begin() + 10),
              (Octets{'R', 'I', 'X', '3', 128, 2, 2, 0, 0xAF, 0}));
}

TEST(ScxLetter, EachModeIncludesItsOwnWidth)
{
    std::string letters;
    for (const int width : {320, 321, 360, 361, 640, 641, 800, 801})
        letters += Lettre_SCx(width);
    EXPECT_EQ(letters, "IQQFFNNO");
}

TEST_F(Scx, ReadsUpToEightPlanes)
{
    Octets file = {'R', 'I', 'X', '3', 9, 0, 1, 0, 0, 2};
    file.resize(file.size() + 12, 33);
    // A row of 9 pixels takes two bytes in each plane; 0xA0 and 0x60 together give 1, 2 and 3 to
    // the first three pixels.
    file.insert(file.end(), {0xA0, 0x80, 0x60, 0x80});
    ASSERT_EQ(Charger_octets(file), FICHIER_OK);
    EXPECT_EQ(Dessin_de({0, 0, 9, 1}), Dessin{"123.....3"});
    EXPECT_EQ(Principal_Palette[3], (Fiche_couleur{33, 33, 33}));

    file[9] = 9;
    // The padding leaves the nine planes, not missing bytes, as the reason for the refusal.
    file.resize(2000);
    EXPECT_EQ(Charger_octets(file), FICHIER_ECHEC);
}

} // namespace
