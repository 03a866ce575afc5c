#include "support/level_test.h"

namespace {

using Playthrough6 = PlaythroughTest;

TEST_P(Playthrough6, WinsAndPaysAtLeastTheFiresFiveStars) {
  const auto result = Play(6);
  EXPECT_GE(result.starsGained, 5);
}

INSTANTIATE_TEST_SUITE_P(Level6, Playthrough6, testing::ValuesIn(StandardPlayCases()));

}  // namespace
