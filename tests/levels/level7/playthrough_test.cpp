#include "support/level_test.h"

namespace {

class Level7Playthrough : public PlaythroughTest {};

TEST_P(Level7Playthrough, WinsWithoutStars) { EXPECT_EQ(Play(7).starsGained, 0); }

INSTANTIATE_TEST_SUITE_P(Plays, Level7Playthrough, testing::ValuesIn(StandardPlayCases()));

}  // namespace
