/*
 * Lets random fingers loose on the game and checks that it survives them. One test replays chosen
 * seeds, each a full playthrough in which the bot must still win after the monkey's time. The
 * other opens the advert sample for three seeds, notes the phase after each frame, and checks both
 * the logged errors and the screens that were reached.
 */
#include <set>

#include "playtest/bots/menu_bot.h"
#include "playtest/monkey.h"
#include "support/level_test.h"

namespace {

// One run to replay. The fault is told only when the run fails and has no effect on play.
struct MonkeyCase {
  int level;
  std::uint64_t seed;
  Vec2 size;
  bool onMenus;
  const char* fault;
};

// GoogleTest finds this by its name and prints a failing case with it, as the arguments that play
// the same run. The 120 here must match the monkey's seconds in the test below.
void PrintTo(const MonkeyCase& play, std::ostream* out) {
  *out << "--seed " << play.seed << " --size " << play.size.x << 'x' << play.size.y
       << " play --level " << play.level << " --monkey 120" << (play.onMenus ? " --menus" : "");
}

class MonkeyPlaythrough : public GameTest, public testing::WithParamInterface<MonkeyCase> {};

// Seeds on which the monkey once left the playthrough stranded.
TEST_P(MonkeyPlaythrough, StillWins) {
  const MonkeyCase& play = GetParam();
  // The seed and the size must be set before the playthrough is made, since the restart replaces
  // the running game.
  Restart({.seed = play.seed, .size = play.size});
  const auto result = Playtest::Playthrough(player(), {play.level, 120, play.onMenus}).Finish();
  EXPECT_TRUE(result.won) << play.fault << "; stuck in " << result.phase;
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, MonkeyPlaythrough,
    testing::Values(
        MonkeyCase{1,
                   66,
                   {1440, 1080},
                   false,
                   "a burst went on after the level and pressed the level select's home button"},
        MonkeyCase{6, 21, {2400, 1080}, true, "a tap on the menus opened another level"},
        MonkeyCase{5,
                   23,
                   {2400, 1080},
                   true,
                   "a second finger, held back by the first, opened another level after the win"},
        MonkeyCase{5,
                   69,
                   {1920, 1080},
                   false,
                   "the back arrow took the level away in the middle of the bot's move"},
        MonkeyCase{7,
                   76,
                   {1920, 1080},
                   true,
                   "a back tap under the loading curtain went uncounted and reached the arrow "
                   "once the curtain went, so the level seemed ended by a fault"}));

// Every advert screen, opened by the sample's buttons, gets the monkey's fingers; none may log an
// error or keep the monkey from the buttons for good.
TEST_F(GameTest, TheMonkeyOnEveryAdvertScreenLogsNoError) {
  // Gathered over all three seeds, so a single seed need not reach every screen.
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    Restart({.seed = seed});
    game().Open("samples/services");
    // Added again in each round, after the restart and the opening of the sample. Phases seen
    // twice do no harm in a set.
    game().afterFrame.Add(nullptr, [&seen] { seen.insert(Playtest::MenuPhase()); });
    Playtest::Monkey(player(), seed).Play(90, [] { return true; });
    // The sample's house advert has no link for its download button, and its cross-promotion no
    // app store.
    EXPECT_THAT(game().TakeErrors(), testing::Each(testing::AnyOf(
                                         "The house advert has no link to open",
                                         testing::StartsWith("No app store is configured for"))))
        << seed;
  }
  // Proves that the monkey got to these screens; without it, a monkey stuck on the buttons would
  // pass as well. Other phases may occur too.
  EXPECT_THAT(seen, testing::IsSupersetOf({"LocalAdCard", "ParentalGate", "HouseInterstitial",
                                           "HouseRewardVideo", "RewardInterPopup", "Advert"}));
}

}  // namespace
