// A binary for the tests of the main that runs each test in a process of its own: one test of each
// outcome, in this order.

#include <gtest/gtest.h>

namespace {

TEST(Sample, Passes) {}

TEST(Sample, Skips)
{
    GTEST_SKIP() << "nothing to do here";
}

TEST(Sample, Fails)
{
    ADD_FAILURE() << "as it should";
}

TEST(Sample, PassesLast) {}

} // namespace
