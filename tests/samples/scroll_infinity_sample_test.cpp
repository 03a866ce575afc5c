/*
 * Checks a strip of items that scrolls without end: items dragged onto coloured areas change the
 * counters, and the strip moves by itself and by swipes.
 */
#include "support/game_test.h"

namespace {

class ScrollInfinitySample : public GameTest {
 protected:
  ScrollInfinitySample() { game().Open("samples/scroll_infinity"); }

  static std::string Counter(std::string_view area) {
    return Named(area)->GetComponentInChildren<Text>()->GetText();
  }
  static Vec2 CentreOf(std::string_view name) { return PositionOf(Named(name)); }
};

TEST_F(ScrollInfinitySample, AnItemPulledOutCountsOnItsOwnAreaAndAgainstItElsewhere) {
  // Red on red adds one to Red. Green on blue takes one from Green, the item's own colour, and
  // leaves Blue at 0.
  ASSERT_TRUE(player().DragFrom(Named("0"), CentreOf("Red"), 0.6f));   // red
  ASSERT_TRUE(player().DragFrom(Named("1"), CentreOf("Blue"), 0.6f));  // green
  Wait(0.5f);
  EXPECT_EQ(Counter("Red"), "1");
  EXPECT_EQ(Counter("Green"), "-1");
  EXPECT_EQ(Counter("Blue"), "0");
}

TEST_F(ScrollInfinitySample, ScrollsByItselfAndUnderTheFingerWithoutEnd) {
  const float start = PositionOf(Named("3")).y;
  Wait(1);
  const float drifted = PositionOf(Named("3")).y;
  EXPECT_NE(drifted, start);

  // Swipes far longer than the strip bring its items round rather than off its end.
  for (int swipe = 0; swipe < 6; ++swipe) {
    // Each swipe is 6 units long, 36 in all, in one direction.
    player().Drag(CentreOf("Strip") + Vec2(0, -3), CentreOf("Strip") + Vec2(0, 3), 0.3f);
  }
  const Rect strip = Named<RectTransform>("Strip")->WorldBounds();
  int inside = 0;
  for (int order = 0; order < 7; ++order) {
    // A bool adds 1 or 0, so this counts the items whose middle is in the strip; four of the seven
    // must be.
    inside += strip.Contains(PositionOf(Named(std::to_string(order))));
  }
  EXPECT_GE(inside, 4);
}

}  // namespace
