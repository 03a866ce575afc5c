// The adverts as a child meets them, played through the menus and levels with the finger alone.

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

  // Waits for the stand-in's card, lets it run out and closes it.
  void WatchAdvert() {
    const auto card = [] { return SceneObject::Find("LocalAdCard"); };
    ASSERT_TRUE(player().WaitUntil([&] { return card() != nullptr; }, 10)) << "no advert came";
    ASSERT_TRUE(player().WaitUntil(
        [&] { return !card() || (player().TapOn(card()->FindInside("CloseButton")), !card()); },
        15));
  }
};

TEST_F(AdvertRoads, AWonLevelReturnsToTheLevelSelectWithAnInterstitial) {
  const auto result = Playtest::Playthrough(player(), {.level = 1}).Finish();
  ASSERT_TRUE(result.won) << result.phase;
  EXPECT_THAT(Events(), Contains("mainmenu_back_show_ads_inter"));
  EXPECT_THAT(Events(), Contains("inter_show_admob_"));
  EXPECT_TRUE(Playtest::IsAtLevelSelect());
}

TEST_F(AdvertRoads, AWatchedAdvertUnlocksSkisAndARacket) {
  const struct {
    int level;
    const char* card;
    const char* item;
  } cases[] = {{1, "Card2", "Skis"}, {2, "Net2", "Button"}};
  for (const auto& [level, card, item] : cases) {
    Playtest::Playthrough playthrough(player(), {.level = level});
    ASSERT_TRUE(playthrough.EnterLevel());
    const auto lockedItem = [&] { return SceneObject::Find(card)->FindInside(item); };
    ASSERT_TRUE(player().WaitUntil([&] { return Playtest::TouchPoint(lockedItem()).has_value(); }));
    player().TapOn(lockedItem());
    ASSERT_TRUE(
        player().WaitUntil([] { return SceneObject::Find("RewardInterPopup") != nullptr; }, 2));
    WatchAdvert();
    EXPECT_TRUE(UnlockEntry(level - 1).Has(2)) << "level " << level;
    EXPECT_THAT(Events(), Contains("show_ads_inter_rewarded"));
    EXPECT_TRUE(playthrough.Finish().won) << "level " << level;
  }
}

}  // namespace
