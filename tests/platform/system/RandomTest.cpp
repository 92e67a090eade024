/*
 * Checks that an equal seed repeats the sequence, another seed changes its first value, and values
 * stay from 0 up to but excluding 1.
 */
#include <gtest/gtest.h>

#include "platform/system/Random.h"

TEST(Random, SameSeedSameSequenceAndRange) {
    pf::Random::seed(42);
    double first[8];
    for (double& v : first) {
        v = pf::Random::next();
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
    pf::Random::seed(42);
    for (double v : first) EXPECT_EQ(v, pf::Random::next());
    pf::Random::seed(43);
    EXPECT_NE(first[0], pf::Random::next());
}
