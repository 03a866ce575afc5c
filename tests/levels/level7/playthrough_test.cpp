#include "support/level_test.h"

namespace {

class Level7Playthrough : public PlaythroughTest {};

TEST_P(Level7Playthrough, WinsWithoutStars) { EXPECT_EQ(Play(7).starsGained, 0); }

// Everything the level keeps in statics must be fresh on the next visit.
TEST_F(GameTest, WinsASecondVisitInTheSameRun) {
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    EXPECT_TRUE(Playtest::Playthrough(player(), {.level = 7}).Finish().won);
  }
}

INSTANTIATE_TEST_SUITE_P(Plays, Level7Playthrough, testing::ValuesIn(StandardPlayCases()));

}  // namespace
