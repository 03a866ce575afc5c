/*
 * Plays level 1 to its end for each standard play case and expects 16 stars, then plays it twice
 * within one run, where the second visit must win as many as the first.
 */
#include "support/level_test.h"

namespace {

class Level1Playthrough : public PlaythroughTest {};

TEST_P(Level1Playthrough, WinsSixteenStars) { EXPECT_EQ(Play(1).starsGained, 16); }

INSTANTIATE_TEST_SUITE_P(Cases, Level1Playthrough, testing::ValuesIn(StandardPlayCases()));

using Level1Visits = GameTest;

TEST_F(Level1Visits, ASecondVisitInTheSameRunWinsAgain) {
  for (int visit = 0; visit < 2; ++visit) {
    const auto result = Playtest::Playthrough(player(), {.level = 1}).Finish();
    EXPECT_TRUE(result.won) << "visit " << visit << " stuck in " << result.phase;
    EXPECT_EQ(result.starsGained, 16);
  }
}

}  // namespace
