/*
 * Plays level 4 through for every standard case and expects exactly 20 stars, five for each round.
 */
#include "support/level_test.h"

namespace {

using Level4PlaythroughTest = PlaythroughTest;

TEST_P(Level4PlaythroughTest, PaysFiveStarsForEachOfTheFourRounds) {
  EXPECT_EQ(Play(4).starsGained, 20);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Level4PlaythroughTest, testing::ValuesIn(StandardPlayCases()));

}  // namespace
