/*
 * Checks the stopwatch, the error flash and the table of video modes, measuring time with the SDL
 * clock.
 */
#include "core/screen/errors.hpp"
#include "core/screen/timing.hpp"
#include "core/screen/video_modes.hpp"
#include "support/scenario.hpp"

#include <SDL.h>

namespace {

using Screen = Scenario;

TEST_F(Screen, TheStopwatchNeedsOneTickMoreThanItsDelay)
{
    // Starts on a tick boundary. A delay of 2 is then still running after 164 ms, when two whole
    // ticks have passed, and ends at 165 ms with the third.
    SDL_Delay(55 - SDL_GetTicks() % 55);
    Initialiser_chrono(2);
    SDL_Delay(3 * 55 - 1);
    Tester_chrono();
    EXPECT_FALSE(Etat_chrono);
    SDL_Delay(1);
    Tester_chrono();
    EXPECT_TRUE(Etat_chrono);
}

TEST_F(Screen, TheErrorFlashLastsATenthOfASecondAndGivesThePaletteBack)
{
    Wait_VBL();
    const u32 start = SDL_GetTicks();
    Erreur_fonction(ERREUR_NON_FATALE);
    EXPECT_EQ(SDL_GetTicks() - start, 100U);
    EXPECT_EQ(SDL_GetVideoSurface()->format->palette->colors[0].r, 0);
}

TEST_F(Screen, TheWindowComesFirstAndTheOtherModesGrow)
{
    EXPECT_EQ(Conversion_argument_mode("WINDOW"), MODE_FENETRE);
    EXPECT_EQ(Libelle_mode(Conversion_argument_mode("640X480")), "640x480");
    ASSERT_EQ(Nb_modes_video, 61);
    // Starts at 2 because mode 0 is the window, which stands outside the order by width, then
    // height.
    for (int index = 2; index < Nb_modes_video; ++index)
        EXPECT_LT(std::pair(Mode_video[index - 1].Largeur, Mode_video[index - 1].Hauteur),
                  std::pair(Mode_video[index].Largeur, Mode_video[index].Hauteur));
}

} // namespace
