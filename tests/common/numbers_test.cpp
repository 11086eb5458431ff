/*
 * Checks fixed-width number text, rounding of halves away from zero, and a modulo that stays
 * non-negative for negative values.
 */
#include "common/numbers.hpp"

#include <gtest/gtest.h>

TEST(Numbers, Num2strAlignsRightAndDropsLeadingDigits)
{
    EXPECT_EQ(Num2str(0, 3), "  0");
    EXPECT_EQ(Num2str(12345, 3), "345");
    EXPECT_EQ(Num2str(1005, 3), "005");
}

TEST(Numbers, RoundingOfNegativeValues)
{
    EXPECT_EQ(Round(2.5F), 3);
    EXPECT_EQ(Round(-2.5F), -3);
    EXPECT_EQ(Round(-2.4F), -2);
    EXPECT_EQ(Modulo(-1, 5), 4);
    EXPECT_EQ(Modulo(-10, 5), 0);
}
