#include "support/level_test.h"

namespace {

using Level6Playthrough = PlaythroughTest;

TEST_P(Level6Playthrough, WinsAndPaysAtLeastTheFiresFiveStars) {
  const auto result = Play(6);
  EXPECT_GE(result.starsGained, 5);
}

INSTANTIATE_TEST_SUITE_P(Level6, Level6Playthrough, testing::ValuesIn(StandardPlayCases()));

}  // namespace

namespace {

using Level6SecondVisit = GameTest;

// The level's single instances must not hold on to the first visit.
TEST_F(Level6SecondVisit, TheLevelCanBeWonTwiceInOneRun) {
  for (int visit = 1; visit <= 2; ++visit) {
    const auto result = Playtest::Playthrough(player(), {6, 0}).Finish();
    EXPECT_TRUE(result.won) << "visit " << visit << " stuck in " << result.phase;
    EXPECT_GE(result.starsGained, 5) << "visit " << visit;
  }
}

}  // namespace
