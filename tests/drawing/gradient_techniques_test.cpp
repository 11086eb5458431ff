/*
 * Loads a gradient, asks for the colour at a position and catches it in a replaced pixel function.
 * The tests cover plain bands, sieves between bands, random mixing and very large scales. Choisir
 * has to run before Couleur_en, as both work on the same global gradient state.
 */
#include "drawing/gradient_techniques.hpp"

#include <gmock/gmock.h>
#include <set>

using testing::ElementsAre;

namespace {

// Holds the last colour drawn; the pixel function captures nothing and can't return it otherwise.
u8 plotted = 0;

void Choisir(Fiche_degrade gradient, i64 total)
{
    // The slot must be filled before the next call, which loads the current gradient from it.
    Degrade_Tableau[3] = gradient;
    Degrade_Charger_infos_du_tableau(3);
    Degrade_Intervalle_total = total;
    Traiter_pixel_de_degrade = [](int, int, u8 colour) { plotted = colour; };
}

int Couleur_en(i64 position, int x = 0, int y = 0)
{
    Traiter_degrade(position, x, y);
    return plotted;
}

TEST(GradientTechniques, PlainBandsShareTheScaleEquallyInEitherDirection)
{
    for (const int reversed : {0, 1}) {
        Choisir({10, 13, reversed, 0, DEGRADE_DE_BASE}, 100);
        for (int position = 0; position < 130; ++position) {
            // Four colours share 100 positions, 25 each. Positions from 100 to 129 lie past the
            // scale and stay in the last band: 129 / 25 = 5 is limited to 3.
            const int band = std::min(position / 25, 3);
            EXPECT_EQ(Couleur_en(position), reversed ? 13 - band : 10 + band) << position;
        }
    }
}

TEST(GradientTechniques, SievesBlendABandIntoItsNeighbours)
{
    // The 2 x 2 cell, row after row, in each eighth of the band of colour 5.
    const std::pair<int, std::string> cases[] = {
        {DEGRADE_DE_TRAMES_SIMPLES, "4554 4554 5555 5555 5555 5555 5665 5665 "},
        {DEGRADE_DE_TRAMES_ETENDUES, "4554 4555 4555 5555 5555 5565 5565 5665 "}};
    for (const auto& [technique, expected] : cases) {
        Choisir({4, 6, 0, 0, technique}, 24);
        std::string cells;
        // Three colours over 24 positions get 8 each, so colour 5 holds 8 to 15 and each position
        // is one eighth of its band.
        for (int position = 8; position < 16; ++position, cells += ' ')
            for (int pixel = 0; pixel < 4; ++pixel)
                cells += std::to_string(Couleur_en(position, pixel % 2, pixel / 2));
        EXPECT_EQ(cells, expected);
        // The first and last bands have no neighbour beyond them, so the ends keep their own
        // colour.
        EXPECT_EQ(Couleur_en(0, 0, 0), 4);
        EXPECT_EQ(Couleur_en(23, 1, 0), 6);
    }
}

TEST(GradientTechniques, TheMixScattersEvenlyAroundThePosition)
{
    Choisir({0, 99, 0, MELANGE_MAX, DEGRADE_DE_BASE}, 1000);
    std::set<int> seen;
    // 505 is in the band of colour 50. Enough draws are made for each colour within 2 of it to
    // turn up.
    for (int draw = 0; draw < 2000; ++draw)
        seen.insert(Couleur_en(505));
    EXPECT_THAT(seen, ElementsAre(48, 49, 50, 51, 52));
}

TEST(GradientTechniques, TheLargestShapesDoNotOverflow)
{
    constexpr i64 total = i64{1} << 34;
    Choisir({0, 255, 0, 0, DEGRADE_DE_TRAMES_ETENDUES}, total);
    // This is 401 / 512 of the scale, and 256 * 401 / 512 = 200.5: the middle of band 200, where
    // the sieve adds no neighbour. Multiplying such a position by 256 needs far more than 32 bits.
    EXPECT_EQ(Couleur_en(total / 512 * 401), 200);
}

} // namespace
