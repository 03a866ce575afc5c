/*
 * Plays level 5 through once for each standard play case and expects a gain of five stars.
 */
#include "support/level_test.h"

namespace {

class Level5Playthrough : public PlaythroughTest {};

TEST_P(Level5Playthrough, BuildsTheTentsAndSeatsEveryone) {
  const auto result = Play(5);
  EXPECT_EQ(result.starsGained, 5);
}

INSTANTIATE_TEST_SUITE_P(Plays, Level5Playthrough, testing::ValuesIn(StandardPlayCases()));

}  // namespace
