/*
 * Checks how byte counts are turned into text and what the help window reports about the picture
 * and the browsed directory. The first test calls the formatter directly; the other opens the
 * window with a right click and reads text at fixed positions inside it.
 */
#include "commands/help/statistics.hpp"
#include "core/state/file_selector.hpp"
#include "support/scenario.hpp"

#include <gmock/gmock.h>

namespace {

using Statistics = Scenario;

TEST(ByteCount, TakesALargerUnitAboveAHundredOfIt)
{
    // Division drops the remainder, so one byte short of 102 megabytes reads 101. The last value
    // needs u64 because 5 << 40 does not fit an int.
    const std::pair<u64, const char*> cases[] = {
        {0, "0 bytes"},
        {100 << 10, "102400 bytes"},
        {(100 << 10) + 1, "100 Kilobytes"},
        {100 << 20, "102400 Kilobytes"},
        {(102 << 20) - 1, "101 Megabytes"},
        {u64{5} << 40, "5120 Gigabytes"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Taille_en_clair(bytes), text);
}

TEST_F(Statistics, DescribesThePictureAndMeasuresTheBrowsedDirectory)
{
    Nouvelle_image(320, 200, [](int x, int) { return x % 16; });
    Cliquer_bouton(BOUTON_AIDE, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Texte_dans_fenetre(122, 91, 8), "320x200 ");
    EXPECT_EQ(Texte_dans_fenetre(122, 99, 3), "16 ");
    EXPECT_EQ(Texte_dans_fenetre(106, 115, 8), "640x480 ");
    EXPECT_THAT(Texte_dans_fenetre(146, 67, 18), testing::MatchesRegex("[1-9][0-9]* .*bytes *"));
    Presser(SDLK_RETURN);
    EXPECT_EQ(Fenetre, 0);

    Principal_Repertoire_courant = work_folder / "removed";
    Presser(TOUCHE_SHIFT | SDLK_F1);
    EXPECT_EQ(Texte_dans_fenetre(146, 67, 7), "unknown");
}

} // namespace
