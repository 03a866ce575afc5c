/*
 * Plays level 2 through for each standard play case and expects nine stars, then wins it twice in
 * the same run with nine stars from each visit.
 */
#include "support/level_test.h"

namespace {

using Level2Playthrough = PlaythroughTest;

TEST_P(Level2Playthrough, WinsNineStars) { EXPECT_EQ(Play(2).starsGained, 9); }

INSTANTIATE_TEST_SUITE_P(Cases, Level2Playthrough, testing::ValuesIn(StandardPlayCases()));

using Level2Revisit = GameTest;

TEST_F(Level2Revisit, ASecondVisitInTheSameRunIsWonAgain) {
  for (int visit = 0; visit < 2; ++visit) {
    const auto result = Playtest::Playthrough(player(), {2}).Finish();
    EXPECT_TRUE(result.won) << "visit " << visit << " stuck in " << result.phase;
    EXPECT_EQ(result.starsGained, 9);
  }
}

}  // namespace
