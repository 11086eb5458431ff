/*
 * Drags a 4 x 3 picture of twelve different colours and checks that what leaves on one side enters
 * on the other, then undoes the whole drag at once.
 */
#include "core/state/cursor.hpp"
#include "support/scenario.hpp"

namespace {

using Scroll = Scenario;

TEST_F(Scroll, ThePictureWrapsAroundInOneUndoStep)
{
    const Dessin original = {"1234", "5678", "9ABC"};
    Nouvelle_image(4, 3, [](int x, int y) { return 1 + x + 4 * y; });
    Cliquer_bouton(BOUTON_AJUSTER);
    Deplacer_souris({50, 50});
    Enfoncer();
    EXPECT_TRUE(Cacher_curseur);
    const std::vector<std::pair<Point, Dessin>> moves = {{{1, 0}, {"4123", "8567", "C9AB"}},
                                                         {{-4, 3}, original},
                                                         {{-9, 1}, {"ABC9", "2341", "6785"}}};
    for (const auto& [offset, expected] : moves) {
        // Offsets count from the press at (50, 50), not from the last move: -9 columns modulo 4 is
        // one to the left.
        Deplacer_souris(Point{50, 50} + offset);
        EXPECT_EQ(Dessin_de({0, 0, 4, 3}), expected);
    }
    EXPECT_EQ(Ligne_d_etat(), "X:-   9   Y:+   1       ");
    Relacher();
    EXPECT_FALSE(Cacher_curseur);
    Presser('u');
    EXPECT_EQ(Dessin_de({0, 0, 4, 3}), original);
}

} // namespace
