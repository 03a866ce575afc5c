// The adverts as a child meets them, played through the menus and levels with the finger alone.

#include "playtest/bots/advert_bot.h"
#include "playtest/bots/menu_bot.h"
#include "playtest/playthrough.h"
#include "sdk/local_analytics.h"
#include "shell/kit/unlock_entry.h"
#include "support/game_test.h"

namespace {

using testing::Contains;

class AdvertRoads : public GameTest {
 protected:
  std::vector<std::string> Events() { return game().Outside().standIns.analytics->EventNames(); }
};

TEST_F(AdvertRoads, AWonLevelReturnsToTheLevelSelectWithAnInterstitial) {
  // Plays the whole level by touch. If it is not won, the phase says where the playthrough
  // stopped.
  const auto result = Playtest::Playthrough(player(), {.level = 1}).Finish();
  ASSERT_TRUE(result.won) << result.phase;
  EXPECT_THAT(Events(), Contains("mainmenu_back_show_ads_inter"));
  EXPECT_THAT(Events(), Contains("inter_show_admob_"));
  EXPECT_TRUE(Playtest::IsAtLevelSelect());
}

TEST_F(AdvertRoads, AWatchedAdvertUnlocksSkisAndARacket) {
  // Unlock entries count from zero, so levels 1 and 2 use entries 0 and 1.
  for (const int level : {1, 2}) {
    Playtest::Playthrough playthrough(player(), {.level = level});
    ASSERT_TRUE(playthrough.EnterLevel());
    // The item has to be locked at first, or finding it unlocked afterwards would prove nothing
    // about the advert.
    EXPECT_FALSE(UnlockEntry(level - 1).Has(2));
    ASSERT_TRUE(Playtest::UnlockByAdvert(player())) << "level " << level;
    EXPECT_TRUE(UnlockEntry(level - 1).Has(2)) << "level " << level;
    EXPECT_THAT(Events(), Contains("show_ads_inter_rewarded"));
    // Finishes the same playthrough, to show that the level can still be won after the advert
    // interrupted it.
    EXPECT_TRUE(playthrough.Finish().won) << "level " << level;
  }
}

}  // namespace
