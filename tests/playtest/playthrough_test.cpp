#include <algorithm>

#include "playtest/bots/menu_bot.h"
#include "playtest/playthrough.h"
#include "shell/gameplay/game_manager.h"
#include "support/game_test.h"

namespace {

// The level select is reached either way; only the level's own win is a win.
TEST_F(GameTest, ALevelLeftWithoutItsWinIsNoWin) {
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"the back arrow",
       [this] { EXPECT_TRUE(player().TapOn(SceneObject::Find(Playtest::kBackButtonName))); }},
      // As the game leaves a level that cannot go on.
      {"a fault", [] { GameManager::Ins->LoadMainMenuScene(); }},
  };
  for (const auto& [how, end] : endings) {
    Playtest::Playthrough play(player(), {.level = 8});
    ASSERT_TRUE(play.PlayUntilPhase("second_snowball")) << how;
    end();
    const auto result = play.Finish();
    EXPECT_FALSE(result.won) << how;
    EXPECT_THAT(result.phase, testing::StartsWith("left_without_win_in_")) << how;
    EXPECT_TRUE(Playtest::IsAtLevelSelect()) << how;
  }
}

// Its back arrow takes the level away mid-play, and the bot enters it again and wins.
TEST_F(GameTest, AfterTheMonkeysBackArrowTheBotPlaysTheLevelAgain) {
  int mostVisits = 0;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    Restart({.seed = seed});
    const auto result = Playtest::Playthrough(player(), {.level = 8, .monkeySeconds = 60}).Finish();
    EXPECT_TRUE(result.won) << "seed " << seed << " stuck in " << result.phase;
    mostVisits = std::max(mostVisits, result.visits);
  }
  EXPECT_GT(mostVisits, 1);
}

}  // namespace
