#include "support/level_test.h"

std::vector<PlayCase> StandardPlayCases() {
  return {{1, {1920, 1080}, 0},  {2, {1440, 1080}, 0},  {3, {2400, 1080}, 0},
          {4, {1920, 1080}, 60}, {5, {1440, 1080}, 60}, {6, {2400, 1080}, 60}};
}

void PrintTo(const PlayCase& play, std::ostream* out) {
  *out << "--seed " << play.seed << " --size " << play.size.x << 'x' << play.size.y << " --monkey "
       << play.monkeySeconds;
}

Playtest::Playthrough::Result PlaythroughTest::Play(int level) {
  Restart({.seed = GetParam().seed, .size = GetParam().size});
  auto result = Playtest::Playthrough(player(), {level, GetParam().monkeySeconds}).Finish();
  EXPECT_TRUE(result.won) << "stuck in " << result.phase << "; to repeat: playtest play --level "
                          << level << ' ' << testing::PrintToString(GetParam());
  return result;
}
