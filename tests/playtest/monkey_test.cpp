#include "support/level_test.h"

namespace {

// A burst that went on after the level ended pressed the home button of the level select, and the
// playthrough waited at the title for ever.
TEST_F(GameTest, TheMonkeyLeavesTheNextScreenAlone) {
  Restart({.seed = 66, .size = {1440, 1080}});
  const auto result = Playtest::Playthrough(player(), {.level = 1, .monkeySeconds = 120}).Finish();
  EXPECT_TRUE(result.won) << "stuck in " << result.phase;
}

}  // namespace
