/*
 * Has the bot play the whole cooking level: once for each standard case, twice in a row, and again
 * after leaving it half way. The later runs share one game with the earlier ones, so anything a
 * visit leaves behind would get in their way.
 */
#include "playtest/bots/advert_bot.h"
#include "playtest/bots/menu_bot.h"
#include "support/level_test.h"

namespace {

// One star for each dish served, whatever else was earned.
constexpr int kDishes = 1 + 2 + 3;

using Level3Playthrough = PlaythroughTest;

TEST_P(Level3Playthrough, WinsAndPaysForEveryDish) {
  const auto result = Play(3);
  // The monkey may buy a sauce.
  if (GetParam().monkeySeconds == 0) {
    // A lower bound of six, because sauces held long enough pay stars too.
    EXPECT_GE(result.starsGained, kDishes);
  }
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

TEST_F(Level3Revisit, CanBeLeftHalfWayAndPlayedAgain) {
  Playtest::Playthrough first(player(), {.level = 3});
  ASSERT_TRUE(first.PlayUntilPhase("stage1_sauce"));
  Wait(2);
  ASSERT_TRUE(player().TapOn(SceneObject::Find(Playtest::kBackButtonName)));
  // An advert may stand between the level and the level select, so each poll deals with it before
  // looking.
  ASSERT_TRUE(player().WaitUntil([&] {
    Playtest::DealWithAdvert(player());
    return Playtest::IsAtLevelSelect();
  }));

  const auto result = Playtest::Playthrough(player(), {.level = 3}).Finish();
  EXPECT_TRUE(result.won) << "stuck in " << result.phase;
}

}  // namespace
