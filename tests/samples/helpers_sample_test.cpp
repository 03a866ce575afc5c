/*
 * Tries the toolkit's helpers on one sample screen: a grid, a button with shared hooks, a heart
 * with a touch shape, a network blocker and an endless row. Each test acts through taps, drags or
 * the simulated device and then reads the scene. The tests share nothing but the opened sample.
 */
#include "engine/io/device.h"
#include "support/game_test.h"
#include "toolkit/helpers/custom_button.h"

namespace {

class HelpersSample : public GameTest {
 protected:
  HelpersSample() { game().Open("samples/helpers"); }
  static bool Shows(std::string_view name) { return Named(name)->IsActiveInHierarchy(); }
};

TEST_F(HelpersSample, TheGridCentresItsShortLastRowAndSkipsHiddenItems) {
  ASSERT_TRUE(player().TapOn(Named("LayOutButton")));
  const auto anchorOf = [](std::string_view cell) {
    return Named<RectTransform>(cell)->AnchorMin();
  };
  // Columns stand 0.3 apart, so a row of three ends at 0.8, and the two cells left over sit at
  // 0.35 and 0.65, evenly about 0.5.
  EXPECT_THAT(anchorOf("Cell2"), IsAt(0.8f, 1));
  EXPECT_THAT(anchorOf("Cell3"), IsAt(0.35f, 1));
  EXPECT_THAT(anchorOf("Cell4"), IsAt(0.65f, 1));
  // The second row lies one cell height of 220 and a gap of 20 below the first row's -90, at -330.
  EXPECT_THAT(Named<RectTransform>("Cell4")->AnchoredPosition(), IsAt(0, -90 - 220 - 20));
  EXPECT_THAT(Named<RectTransform>("Grid")->SizeDelta(), IsAt(0, 220 * 2 - 40 + 20));
}

TEST_F(HelpersSample, ACustomButtonCallsItsListenersInOrderBetweenTheSharedHooks) {
  std::vector<std::string> heard;
  CustomButton::BeforeClickBtn.Set(nullptr, [&] { heard.emplace_back("before"); });
  CustomButton::AfterClickBtn.Set(nullptr, [&] { heard.emplace_back("after"); });
  const Ref<CustomButton> button = Named<CustomButton>("Counter");
  const auto first = std::make_shared<const Callback>([&] { heard.emplace_back("first"); });
  // Made empty first and filled afterwards, so that the callback can name itself when it asks to
  // be removed.
  const auto leaving = std::make_shared<Callback>();
  *leaving = [&] {
    heard.emplace_back("leaving");
    // Removing a listener during the click makes the one after it miss that click. The second
    // click reaches it again, and no longer this one.
    button->RemoveListener(leaving);
  };
  button->AddListener(first);
  button->AddListener(leaving);
  button->AddListener(
      std::make_shared<const Callback>([&] { heard.emplace_back("skipped once"); }));

  ASSERT_TRUE(player().TapOn(Named("Counter")));
  ASSERT_TRUE(player().TapOn(Named("Counter")));
  EXPECT_THAT(heard, testing::ElementsAre("before", "first", "leaving", "after", "before", "first",
                                          "skipped once", "after"));
  EXPECT_EQ(CustomButton::CurrentBtn(), button);
}

TEST_F(HelpersSample, TheHeartTakesTapsOnlyOnItsVisiblePixels) {
  const Vec2 centre = PositionOf(Named("Heart"));
  EXPECT_EQ(Playtest::TouchedAt(centre), Named("Heart"));
  // The corner lies within the picture's frame, where the heart is transparent, so the touch must
  // go past it.
  EXPECT_NE(Playtest::TouchedAt(centre + Vec2(1.25f, 1.25f)), Named("Heart")) << "a bare corner";
}

TEST_F(HelpersSample, TheBlockerCoversTheScreenWhileTheNetworkIsAway) {
  Engine::SimulatedDevice& device = *game().Outside().device;
  EXPECT_FALSE(Shows("Blocker"));
  device.reachability = NetworkReachability::NotReachable;
  // The connection is checked at intervals, so the blocker may take up to about 2 s to appear.
  Wait(2.1f);
  EXPECT_TRUE(Shows("Blocker"));
  EXPECT_TRUE(Shows("Dialog"));

  device.reachability = NetworkReachability::ViaLocalAreaNetwork;
  ASSERT_TRUE(player().TapOn(Named("TryAgain")));
  EXPECT_FALSE(Shows("Blocker")) << "trying again checks at once";
}

TEST_F(HelpersSample, TheRowOfCardsScrollsRoundWithoutEndAndKeepsItsSpacing) {
  const Vec2 row = PositionOf(Named("Row"));
  // Six swipes of 12 units each way make 72, over three times the 22.4 units that eight cards 2.8
  // apart take up, so cards have to come round.
  for (const float way : {1, -1}) {
    for (int swipe = 0; swipe < 6; ++swipe) {
      player().Drag(row + Vec2(6 * way, 0), row - Vec2(6 * way, 0), 0.3f);
    }
    Wait(2);
    std::vector<float> xs;
    for (int card = 0; card < 8; ++card) {
      xs.push_back(PositionOf(Named("Card" + std::to_string(card))).x);
    }
    // After wrapping, the cards no longer stand in the order of their names, so the gaps are
    // measured between sorted places.
    std::ranges::sort(xs);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 2.8f, 1e-3f);
    const Rect view = Named<RectTransform>("Row")->WorldBounds();
    // At least six of the eight cards must have their middle in view, so no empty stretch has
    // opened up.
    EXPECT_GE(std::ranges::count_if(xs, [&](float x) { return view.Contains({x, row.y}); }), 6);
  }
}

}  // namespace
