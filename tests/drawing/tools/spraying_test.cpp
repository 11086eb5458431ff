/*
 * Sprays with a held button and checks the disc's shape, the mix of colours, the keys accepted
 * during a stroke and the pace. Drops fall at random, so the tests spray long enough to fill a
 * small disc completely, or compare counts with a tolerance.
 */
#include "core/state/spray.hpp"
#include "core/ui/palette_strip.hpp"
#include "support/scenario.hpp"

#include <SDL_timer.h>

namespace {

class Spraying : public Scenario {
protected:
    void Vaporiser(int button = SDL_BUTTON_LEFT)
    {
        Presser('a');
        Deplacer_souris({20, 20});
        Enfoncer(button, 60);
        Relacher();
    }
};

TEST_F(Spraying, AButtonHeldStillFillsTheDiscInOneUndoStep)
{
    const std::vector<std::pair<int, Dessin>> cases = {
        {1, {".....", ".....", "..#..", ".....", "....."}},
        {4, {"..#..", ".###.", "####.", ".###.", "....."}},
        {5, {"..#..", ".###.", "#####", ".###.", "..#.."}}};
    for (const auto& [size, expected] : cases) {
        Spray_Size = size;
        Vaporiser();
        EXPECT_EQ(Dessin_de({18, 18, 5, 5}), expected);
        Presser('u');
        EXPECT_EQ(Compter_pixels(15), 0);
    }
}

TEST_F(Spraying, SeveralColoursComeInProportionToTheirFlows)
{
    Spray_Mode = SPRAY_MULTICOLORE;
    Spray_Size = 200;
    Spray_Multi_flow[1] = 5;
    Spray_Multi_flow[255] = 20;
    Vaporiser();
    // Enough drops are needed for the ratio to mean something, and this also rules out a division
    // by zero. The flows of 20 and 5 call for a ratio of 4.
    ASSERT_GT(Compter_pixels(1), 40);
    EXPECT_NEAR(1.0 * Compter_pixels(255) / Compter_pixels(1), 4, 1);
    EXPECT_EQ(Compter_pixels(15), 0);

    Presser('u');
    Choisir_backcolor(9);
    Vaporiser(SDL_BUTTON_RIGHT);
    EXPECT_GT(Compter_pixels(9), 200);
    EXPECT_EQ(Compter_pixels(1) + Compter_pixels(255), 0);
}

TEST_F(Spraying, TheColourKeysWorkDuringAStrokeAndTheOtherButtonDoesNot)
{
    Spray_Size = 1;
    Presser('a');
    Deplacer_souris({0, 0});
    Enfoncer();
    Deplacer_souris({1, 0});
    // The pointer is still on (1, 0), so the spray goes on there in the new colour and covers the
    // first one, hence "#EE".
    Presser('[');
    Enfoncer(SDL_BUTTON_RIGHT);
    Deplacer_souris({2, 0});
    EXPECT_EQ(Ligne_d_etat(), "X:   2   Y:   0         ");
    Relacher();
    EXPECT_EQ(Dessin_de({0, 0, 4, 1}), Dessin{"#EE."});
}

TEST_F(Spraying, TheDelayPacesTheBursts)
{
    Spray_Delay = 10;
    const u32 start = SDL_GetTicks();
    Vaporiser();
    EXPECT_NEAR(SDL_GetTicks() - start, 6100, 200);
}

} // namespace
