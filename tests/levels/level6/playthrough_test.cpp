#include "support/level_test.h"

namespace {

using Level6Playthrough = PlaythroughTest;

TEST_P(Level6Playthrough, WinsAndPaysAtLeastTheFiresFiveStars) {
  const auto result = Play(6);
  EXPECT_GE(result.starsGained, 5);
}

INSTANTIATE_TEST_SUITE_P(Level6, Level6Playthrough, testing::ValuesIn(StandardPlayCases()));

}  // namespace
