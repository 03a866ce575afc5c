/*
 * Plays level 8 to its end in each standard case, expecting no stars, and then twice in one run,
 * so that a second visit must be winnable too.
 */
#include "support/level_test.h"

namespace {

using SnowManPlaythroughTest = PlaythroughTest;

TEST_P(SnowManPlaythroughTest, BuildsAndDressesTheSnowmanForNoStars) {
  EXPECT_EQ(Play(8).starsGained, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SnowManPlaythroughTest, testing::ValuesIn(StandardPlayCases()));

using SnowManVisitsTest = GameTest;

TEST_F(SnowManVisitsTest, CanBePlayedTwiceInOneRun) {
  for (int visit = 1; visit <= 2; ++visit) {
    EXPECT_TRUE(Playtest::Playthrough(player(), {8}).Finish().won) << "visit " << visit;
  }
}

}  // namespace
