#include "support/level_test.h"

namespace {

// One star for each dish served, whatever else was earned.
constexpr int kDishes = 1 + 2 + 3;

using Level3Playthrough = PlaythroughTest;

TEST_P(Level3Playthrough, WinsAndPaysForEveryDish) {
  const auto result = Play(3);
  EXPECT_GE(result.starsGained, kDishes);
}

INSTANTIATE_TEST_SUITE_P(Cases, Level3Playthrough, testing::ValuesIn(StandardPlayCases()));

using Level3Revisit = GameTest;

TEST_F(Level3Revisit, CanBePlayedTwiceInOneRun) {
  for (int visit = 0; visit < 2; ++visit) {
    const auto result = Playtest::Playthrough(player(), {.level = 3}).Finish();
    EXPECT_TRUE(result.won) << "visit " << visit << " stuck in " << result.phase;
    EXPECT_GE(result.starsGained, kDishes);
  }
}

}  // namespace
