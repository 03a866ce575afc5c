/*
 * Checks how nets are obtained and chosen before the hunt: free ones by a tap, a priced one by a
 * tap that buys and a later tap that chooses, and the advert's by watching it, which also confirms
 * the choice. Ownership is read from the unlock entry, and the chosen net from sprite names.
 */
#include "level2_fixture.h"
#include "playtest/bots/advert_bot.h"
#include "shell/kit/unlock_entry.h"
#include "shell/save/local_data_manager.h"

namespace {

// The nets are kept under entry 1, apart from the skis of level 1, which use entry 0.
constexpr UnlockEntry kNets{1};

struct Purchase {
  int stars;
  bool buys;
};

class Level2Purchase : public Level2Test, public testing::WithParamInterface<Purchase> {};

// The heart net costs 9 stars.
TEST_P(Level2Purchase, BuysANetOnlyWithEnoughStars) {
  LocalDataManager::Instance().userData._starTotal = GetParam().stars;
  ASSERT_TRUE(player().TapOn(Named("Net3")));
  Step();
  EXPECT_EQ(kNets.Has(3), GetParam().buys);
  EXPECT_EQ(Find("Net3/Lock")->IsActive(), !GetParam().buys);
  // With 9 stars the purchase leaves 0; with 8 it is refused and the 8 stay.
  EXPECT_EQ(Stars(), GetParam().buys ? GetParam().stars - 9 : GetParam().stars);
  // The bought net is chosen by the next tap only.
  Wait(0.5f);
  EXPECT_EQ(SpriteName("Preview"), "bamboo");
  // Choosing needs an owned net, so the refused case ends here.
  if (!GetParam().buys) return;
  ASSERT_TRUE(player().TapOn(Named("Net3")));
  Wait(0.2f);
  EXPECT_EQ(SpriteName("Preview"), "heart");
}

INSTANTIATE_TEST_SUITE_P(Stars, Level2Purchase,
                         testing::Values(Purchase{9, true}, Purchase{8, false}));

TEST_F(Level2Test, FreeNetsAreOpenAndTheChosenOneIsUsedInPlay) {
  for (const auto& [card, open] :
       {std::pair{"Net0", true}, {"Net1", true}, {"Net2", false}, {"Net5", false}}) {
    EXPECT_EQ(Find(std::string(card) + "/Lock")->IsActive(), !open) << card;
  }
  EXPECT_EQ(Find("Net3/Price")->GetComponent<Text>()->GetText(), "9");
  EXPECT_FALSE(Find("Net2/PriceTag")->IsActive()) << "an advert has no price";

  ASSERT_TRUE(player().TapOn(Named("Net1")));
  Wait(0.2f);
  EXPECT_EQ(SpriteName("Preview"), "flower");
  StartHunting();
  EXPECT_EQ(SpriteName("RacketIdle"), "flower");
  EXPECT_EQ(SpriteName("RacketGameplay/Front"), "flower_front");
  EXPECT_FALSE(Named("ChooseRacketPanel")->IsActive());
  EXPECT_FALSE(Named("AcceptButton")->IsActiveInHierarchy());
}

}  // namespace

namespace {

TEST_F(Level2Test, AnAdvertUnlocksItsNetChoosesItAndOpensTheTutorial) {
  // The first tap may find no advert loaded yet. A countdown comes before the advert, which pays
  // when it is closed.
  ASSERT_TRUE(player().WaitUntil([&] {
    // After a tap that lands, the second's wait gives the advert time to come up. The loop ends
    // once something keeps the card from being touched.
    if (player().TapOn(Named("Net2"))) player().Wait(1);
    return !Playtest::TouchPoint(Named("Net2"));
  }));
  ASSERT_TRUE(
      player().WaitUntil([] { return static_cast<bool>(SceneObject::Find("LocalAdCard")); }, 10));
  // The close button fills while the advert is watched.
  Wait(5.5f);
  ASSERT_TRUE(Playtest::DealWithAdvert(player()));
  ASSERT_TRUE(player().WaitUntil([] { return Named("TutorialPanel")->IsActiveInHierarchy(); }, 2));
  EXPECT_TRUE(kNets.Has(2));
  EXPECT_FALSE(Find("Net2/Lock")->IsActive());
  EXPECT_EQ(SpriteName("TutorialNet"), "frog");
  EXPECT_FALSE(Named("ChooseRacketPanel")->IsActive());
  const auto events = game().Outside().standIns.analytics->EventNames();
  // However many taps it took above, the rewarded advert must be reported exactly once.
  EXPECT_EQ(std::ranges::count(events, "show_ads_inter_rewarded"), 1);
}

}  // namespace
