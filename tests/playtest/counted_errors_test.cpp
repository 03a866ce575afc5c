/*
 * Writes log lines one by one and checks that the game counts errors and warnings as faults but
 * not information, whatever the wording.
 */
#include "support/game_test.h"

namespace {

struct LogCase {
  Log::Level level;
  const char* line;
  bool isFault;
};

TEST_F(GameTest, EveryErrorAndWarningIsCountedAndNothingElse) {
  const LogCase cases[] = {
      {Log::Level::Error, "A link was not opened", true},
      {Log::Level::Warning, "Sound: Drum not found!", true},
      {Log::Level::Warning, "Starting with an empty /tmp/settings.kv: bad line 3", true},
      {Log::Level::Warning, "Call methob 'Init' First", true},
      // An error is one, whatever server it speaks of.
      {Log::Level::Error, "<color=red>Ads log [kez_ads]:</color> No server is configured", true},
      {Log::Level::Info, "The house ad network is off: no server is configured", false},
      {Log::Level::Info, "Level select", false},
  };
  for (const LogCase& log : cases) {
    Log::Write(log.level, log.line);
    // Taking the errors must also empty the store: otherwise the second fault would give 2 here
    // and not 1.
    EXPECT_EQ(game().TakeErrors().size(), log.isFault ? 1 : 0) << log.line;
  }
}

}  // namespace
