/*
 * Checks the edits of a shade list directly on an array of cells, and then the building of the two
 * colour tables from such a list. Each edit starts from a list with cells at both ends, because
 * what is pushed past the last cell, 511, is lost and the returned selection must stay inside. The
 * tables give, for each colour, the one that a step forwards or backwards leads to.
 */
#include "commands/modes/shade_edits.hpp"
#include "drawing/shade_tables.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Suite = std::vector<int>;
constexpr int V = CASE_VIDE;
constexpr int D = CASE_DESACTIVEE;

// A list that begins and ends with these cells, and is empty between.
Cases_de_shade Liste(const Suite& head, const Suite& tail = {})
{
    Cases_de_shade cells{};
    cells.fill(CASE_VIDE);
    std::copy(head.begin(), head.end(), cells.begin());
    // Copied backwards from the end, so that the last value of the tail lies in cell 511.
    std::copy_backward(tail.begin(), tail.end(), cells.end());
    return cells;
}

// Cells 0 to 3 and 508 to 511 are filled, and the third cell is disabled.
Cases_de_shade Depart()
{
    return Liste({1, 2, 3 | D, 4}, {5, 6, 7, 8});
}

// A single selected cell marks where to insert, while a wider selection is replaced: colour 20
// over cells 0 to 2 pulls the rest two cells back. With Overwrite nothing moves. Next is the cell
// after the last colour placed, at most 511.
TEST(ShadeEdits, InsertedColoursLeaveTheirOldCellsAndStopAtTheEnd)
{
    const struct {
        Intervalle Colours, Selected;
        bool Overwrite;
        Suite Head, Tail;
        int Next;
    } cases[] = {
        {{0, 0}, {0, 0}, false, {0, 1, 2, 3 | D, 4}, {5, 6, 7}, 1},
        {{2, 3}, {4, 4}, false, {1, V, V | D, 4, 2, 3}, {5, 6}, 6},
        {{20, 21}, {1, 1}, true, {1, 20, 21, 4}, {5, 6, 7, 8}, 3},
        {{20, 20}, {0, 2}, false, {20, 4}, {5, 6, 7, 8, V, V}, 1},
        {{1, 255}, {510, 510}, false, {V, V, 3 | D, 4}, {5, 6, 1, 2}, 511},
        {{20, 255}, {511, 511}, true, {1, 2, 3 | D, 4}, {5, 6, 7, 20}, 511},
        {{9, 9}, {0, 511}, false, {9}, {}, 1},
    };
    for (const auto& [colours, selected, overwrite, head, tail, next] : cases) {
        SCOPED_TRACE(testing::Message() << colours.Premier << " at " << selected.Premier);
        Cases_de_shade cells = Depart();
        EXPECT_EQ(Placer_couleurs(colours, selected, overwrite, cells), (Intervalle{next, next}));
        EXPECT_EQ(cells, Liste(head, tail));
    }
}

// One cell gets a blank before it, and a range also gets one after it. For cells 509 and 510 the
// blank before pushes 6 and 7 to the end, so the second blank and 8 have no room. The selection
// follows to 510 and 511.
TEST(ShadeEdits, BlanksGoAroundTheSelectionWhichFollowsItsCells)
{
    const struct {
        Intervalle Selected;
        Suite Head, Tail;
        Intervalle After;
    } cases[] = {
        {{1, 1}, {1, V, 2, 3 | D, 4}, {5, 6, 7}, {2, 2}},
        {{0, 1}, {V, 1, 2, V, 3 | D, 4}, {5, 6}, {1, 2}},
        {{509, 510}, {1, 2, 3 | D, 4}, {5, V, 6, 7}, {510, 511}},
        {{510, 511}, {1, 2, 3 | D, 4}, {5, 6, V, 7}, {511, 511}},
        {{511, 511}, {1, 2, 3 | D, 4}, {5, 6, 7, V}, {511, 511}},
    };
    for (const auto& [selected, head, tail, after] : cases) {
        SCOPED_TRACE(selected.Premier);
        Cases_de_shade cells = Depart();
        EXPECT_EQ(Isoler_cases(selected, cells), after);
        EXPECT_EQ(cells, Liste(head, tail));
    }
}

TEST(ShadeEdits, SwapReachesBothEndsAndLeavesABlockOnItselfAlone)
{
    Cases_de_shade cells = Depart();
    Swap_shade(1, {1, 3}, cells);
    EXPECT_EQ(cells, Depart());
    // Four cells do not fit at 510, so the target is cut to two: 1 and 2 change places with 7 and
    // 8, and cells 2 and 3 stay.
    Swap_shade(0, Bloc_pose_en(510, {0, 3}, NB_CASES_SHADE), cells);
    EXPECT_EQ(cells, Liste({7, 8, 3 | D, 4}, {5, 6, 1, 2}));
}

TEST(ShadeTables, EachBlockIsSteppedThroughAsItsEndModeSays)
{
    // Colour 4 is disabled and 8 is in no block; 3 is in two, the second of which ends the list.
    const Cases_de_shade cells = Liste({V, 0, 1, 2, 3, 4 | D, 5}, {6, 3, 7});
    const struct {
        int Mode, Step;
        Suite Forward, Backward;
    } cases[] = {
        {MODE_SHADE_NORMAL, 2, {2, 3, 3, 7, 4, 5, 7, 7, 8}, {0, 0, 0, 6, 4, 5, 6, 6, 8}},
        {MODE_SHADE_LOOP, 1, {1, 2, 3, 7, 4, 5, 3, 6, 8}, {3, 0, 1, 6, 4, 5, 7, 3, 8}},
        {MODE_SHADE_LOOP, 254, {2, 3, 0, 6, 4, 5, 7, 3, 8}, {2, 3, 0, 7, 4, 5, 3, 6, 8}},
        {MODE_SHADE_NO_SAT, 2, {2, 3, 2, 3, 4, 5, 7, 7, 8}, {0, 1, 0, 1, 4, 5, 6, 6, 8}},
    };
    for (const auto& [mode, step, forward, backward] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << ", step " << step);
        Table_de_couleurs left{};
        Table_de_couleurs right{};
        Liste2tables(cells, step, mode, left, right);
        EXPECT_EQ(Suite(left.begin(), left.begin() + 9), forward);
        EXPECT_EQ(Suite(right.begin(), right.begin() + 9), backward);
    }
}

} // namespace
