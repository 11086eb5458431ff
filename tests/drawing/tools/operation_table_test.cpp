/*
 * Fills the operation table and checks that no cell is empty, counting for each tool the cells
 * that do more than show the coordinates.
 */
#include "core/ui/status_line.hpp"
#include "drawing/tools/operation_table.hpp"

#include <gtest/gtest.h>
#include <numeric>

namespace {

TEST(OperationTable, EveryStateOfEveryToolHasItsHandler)
{
    Initialisation_des_operations();
    std::vector<int> handlers(NB_OPERATIONS);
    for (int tool = 0; tool < NB_OPERATIONS; ++tool)
        for (const auto& depths : Operation[tool])
            for (const Fiche_operation& cell : depths) {
                ASSERT_NE(cell.Action, nullptr);
                handlers[tool] += cell.Action != Print_coordonnees ? 1 : 0;
            }
    // The counts follow the order of the operation numbers, so adding or moving a tool changes
    // this list as well as the total.
    EXPECT_EQ(handlers, (std::vector{5, 5, 3, 5, 8, 8, 5, 5, 5, 5, 5, 5, 2, 2, 5, 5, 5,
                                     2, 8, 7, 5, 8, 5, 8, 5, 5, 8, 8, 5, 5, 0, 7, 0}));
    EXPECT_EQ(std::accumulate(handlers.begin(), handlers.end(), 0), 169);
}

} // namespace
