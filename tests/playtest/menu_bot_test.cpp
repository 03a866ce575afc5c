#include "playtest/bots/menu_bot.h"
#include "playtest/playthrough.h"
#include "support/game_test.h"

namespace {

// A level's counter is written only after the level has spawned, under the curtain, so the stars at
// entry are read where the level is chosen.
TEST_F(GameTest, EachVisitCountsTheStarsOfThatVisitFromTheCounter) {
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    const auto result = Playtest::Playthrough(player(), {.level = 2}).Finish();
    EXPECT_TRUE(result.won);
    EXPECT_EQ(result.starsGained, 9);
  }
  EXPECT_EQ(Playtest::StarTotal(), 18);
}

TEST_F(GameTest, StarsCannotBeReadWhereNoCounterStands) {
  EXPECT_THROW(Playtest::StarTotal(), std::runtime_error);
}

}  // namespace
