/*
 * Sends one key to a list bar and compares its scroll position and cursor row with a table.
 */
#include "core/ui/list_bar.hpp"

#include <SDL_keysym.h>
#include <gtest/gtest.h>

TEST(ListBar, Keys)
{
    struct Case {
        Barre_de_liste before;
        u16 key;
        std::pair<int, int> after;
    };
    // The first two numbers are the items and the rows shown. With 25 items in 10 rows the
    // position stops at 25 - 10 = 15, and a page moves it by 9: from {0, 9} to {9, 9}, then {15,
    // 9}.
    for (Case test : std::initializer_list<Case>{
             {{25, 10, 0, 0}, SDLK_PAGEDOWN, {0, 9}},
             {{25, 10, 0, 9}, SDLK_PAGEDOWN, {9, 9}},
             {{25, 10, 9, 9}, SDLK_PAGEDOWN, {15, 9}},
             {{25, 10, 15, 4}, SDLK_PAGEUP, {15, 0}},
             {{25, 10, 15, 0}, SDLK_PAGEUP, {6, 0}},
             {{25, 10, 3, 0}, SDLK_UP, {2, 0}},
             {{25, 10, 0, 0}, SDLK_UP, {0, 0}},
             {{25, 10, 3, 9}, SDLK_DOWN, {4, 9}},
             {{25, 10, 3, 3}, SDLK_END, {15, 9}},
             {{25, 10, 15, 9}, SDLK_HOME, {0, 0}},
             {{5, 10, 0, 0}, SDLK_PAGEDOWN, {0, 4}},
             {{5, 10, 0, 4}, SDLK_DOWN, {0, 4}},
             {{0, 10, 0, 0}, SDLK_END, {0, 0}},
         }) {
        // A key that changes nothing, such as Up at {0, 0}, still has to be reported as handled.
        EXPECT_TRUE(test.before.Traiter_touche(test.key));
        EXPECT_EQ(std::pair(test.before.Position, test.before.Decalage), test.after) << test.key;
    }
}
