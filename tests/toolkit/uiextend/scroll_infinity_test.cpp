/*
 * Exercises a strip of items that scrolls without end: its layout, its own movement, items coming
 * round from one end to the other, and items pulled out by a finger. Some tests call Move and
 * UpdateMoveDir directly, others press and move through player(). The first move of a finger
 * settles the state, and the moves after it scroll, drag or do nothing according to that state.
 */
#include "toolkit/uiextend/scroll_infinity.h"

#include "samples/toolkit/scroll_infinity_demo.h"
#include "support/game_test.h"
#include "toolkit/uiextend/scroll_item_base.h"

namespace {

using ORU::UIExtend::ScrollInfinity;
using State = ScrollInfinity::State;

// Five items 220 high, 40 apart, in a mask 1000 high; canvas units are 0.01 world units.
class ScrollInfinityTest : public GameTest {
 protected:
  // A staying strip only moves; it brings nothing round.
  void Build(bool isAutoMove, bool isStay = false) {
    // Doubled braces come out of fmt::format as single ones; the two plain pairs take the flags.
    // The item count, spacing and limit set here are the source of the numbers in the tests.
    Spawn(fmt::format(R"({{
      name: Strip, rect: {{size: [300, 1000]}}, image: {{color: "#ffffff60"}},
      components: {{EventTrigger: {{}}, ORU.UIExtend.ScrollInfinity: {{
        maskTrans: Mask, litmitPoint: Limit, eventTrigger: ., itemCount: 5, spacing: 40,
        itemTemplate: samples/parts/scroll_item, isAutoMove: {}, _isStay: {}, initAwake: true}}}},
      children: [{{name: Mask, rect: {{anchor: stretch}}, components: {{Mask: {{}}}}}},
                 {{name: Limit, rect: {{pos: [0, 640]}}}}]}})",
                      isAutoMove, isStay));
    _strip = Named<ScrollInfinity>("Strip");
  }

  // Gives canvas units, as the layout uses them, while WorldY gives world units, as the finger and
  // Move do.
  static float AnchoredY(std::string_view item) {
    return Named<RectTransform>(item)->AnchoredPosition().y;
  }
  static float WorldY(std::string_view item) { return PositionOf(Named(item)).y; }

  // How far item 0 rises in one second of game time.
  float RiseInASecond() {
    // Holds only while item 0 does not come round to the other end within the second, since that
    // jump would count as movement.
    const float before = WorldY("0");
    Wait(1);
    return WorldY("0") - before;
  }

  Ref<ScrollInfinity> _strip;
};

TEST_F(ScrollInfinityTest, StacksTheItemsDownFromTheTopEdgeWithTheSpacing) {
  Build(false);
  for (int order = 0; order < 5; ++order) {
    // From the top edge at 500, one spacing and half an item lead to 350 for item 0. Each next one
    // is 220 + 40 lower, so item 4 is at -690.
    EXPECT_FLOAT_EQ(AnchoredY(std::to_string(order)), 500 - 40 - 110 - order * 260.0f) << order;
  }
}

TEST_F(ScrollInfinityTest, RisesAtItsVelocityInGameTime) {
  Build(true);
  EXPECT_NEAR(RiseInASecond(), 1, 0.02f);
  Time::SetScale(0);
  EXPECT_EQ(RiseInASecond(), 0);
  // A failed EXPECT does not end the test, so the scale is put back either way.
  Time::SetScale(1);
}

// Starting the scrolling while it runs used to add a second routine that nothing could stop.
TEST_F(ScrollInfinityTest, StartingTheScrollingTwiceKeepsOneSpeedAndOneStop) {
  Build(true);
  _strip->PlayAutoMove();
  _strip->PlayAutoMove();
  // The strip reaches 1.5 units to each side, so this point is still on it.
  player().Tap(Vec2(PositionOf(Named("Strip"))) +
               Vec2(1.3f, 0));  // the background, beside the items
  EXPECT_NEAR(RiseInASecond(), 1, 0.02f);

  _strip->StopAutoMove();
  EXPECT_EQ(RiseInASecond(), 0);
  EXPECT_EQ(_strip->CurrentState(), State::None);
}

TEST_F(ScrollInfinityTest, ItemsThatPassTheLimitComeRoundToTheOtherEnd) {
  Build(false);
  _strip->Move(1.5f);  // item 0 at 500, past the limit at 640 only after the next move
  _strip->UpdateMoveDir({0, 1.5f});
  EXPECT_EQ(Named("Mask")->Child(0)->Name(), "0");
  // Item 0 goes from 350 over 500 to 650. Only now is it beyond 640, so it becomes the last child,
  // one step of 260 below item 4.
  _strip->Move(1.5f);
  _strip->UpdateMoveDir({0, 1.5f});
  EXPECT_EQ(Named("Mask")->Child(4)->Name(), "0");
  EXPECT_FLOAT_EQ(AnchoredY("0"), AnchoredY("4") - 260);

  // Six units down put items 3, 4 and 0 at -730, -990 and -1250, all below -640. One call has to
  // bring all three to the top before the last child lies above that border again.
  _strip->Move(-6);
  _strip->UpdateMoveDir({0, -6});
  EXPECT_EQ(_strip->CurrentState(), State::MoveDown);
  EXPECT_GT(AnchoredY(Named("Mask")->Child(4)->Name()), -640);
}

// On a moving strip sideways goes first: 0.6 across is a drag even with 3 up, while 0.3 across and
// 0.6 up scrolls. Exactly 0.5 is not yet enough. On a staying strip 0.6 in either direction drags,
// and nothing scrolls.
TEST(ScrollInfinityFirstMove, TellsScrollFromPullOut) {
  const struct {
    Vec2 move;
    bool isStay;
    State expected;
  } cases[] = {
      {{0.5f, 0.5f}, false, State::None},      {{0.3f, 0.6f}, false, State::MoveUp},
      {{0.3f, -0.6f}, false, State::MoveDown}, {{0.6f, 3.0f}, false, State::Drag},
      {{0, 0.6f}, true, State::Drag},          {{-0.6f, 0}, true, State::Drag},
      {{0.2f, -0.5f}, true, State::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScrollInfinity::DetectFirstAction(c.move, c.isStay), c.expected)
        << c.move.x << ", " << c.move.y << (c.isStay ? " staying" : "");
  }
  // Only the sideways part counts, in both directions, and 2 itself is still allowed.
  EXPECT_FALSE(ScrollInfinity::CheckBreak({2, 9}));
  EXPECT_TRUE(ScrollInfinity::CheckBreak({-2.1f, 0}));
}

TEST_F(ScrollInfinityTest, APulledOutItemFollowsTheFingerAndJumpsBackIntoItsSlot) {
  Build(false);
  const Vec2 slot = PositionOf(Named("1"));
  player().Press(slot);
  player().MoveTo(slot + Vec2(1, 0), 0);
  EXPECT_EQ(_strip->CurrentState(), State::Drag);
  // Under the strip instead of the mask, the item is not clipped when it is dragged far outside.
  EXPECT_EQ(Named("1")->Parent(), Named("Strip")) << "out of the mask";
  player().MoveTo(slot + Vec2(9, 2));
  // The item has the finger's whole offset from the press. The first move counts here, unlike in a
  // scroll, where it only chooses the state.
  EXPECT_THAT(PositionOf(Named("1")), IsAt(slot.x + 9, slot.y + 2));

  player().Release();
  EXPECT_THAT(PositionOf(Named("1")), IsAt(slot.x, slot.y));
  EXPECT_EQ(Named("Mask")->Child(1), Named("1"));
  EXPECT_EQ(_strip->CurrentState(), State::None);
}

TEST_F(ScrollInfinityTest, AFingerThatStraysSidewaysWhileScrollingStopsTheScroll) {
  Build(false);
  const Vec2 press = PositionOf(Named("1"));
  player().Press(press);
  player().MoveTo(press + Vec2(0, 1), 0);
  EXPECT_EQ(_strip->CurrentState(), State::MoveUp);
  player().MoveTo(press + Vec2(0, 2));
  EXPECT_THAT(PositionOf(Named("1")), IsAt(press.x, press.y + 1)) << "the classifying move is lost";

  // 2.5 sideways is more than the 2 that CheckBreak allows. After that the item stays where it is,
  // even when the finger goes 5 units down again.
  player().MoveTo(press + Vec2(2.5f, 2));
  EXPECT_EQ(_strip->CurrentState(), State::Break);
  const Vec2 atBreak = PositionOf(Named("1"));
  player().MoveTo(press + Vec2(2.5f, -3));
  EXPECT_THAT(PositionOf(Named("1")), IsAt(atBreak.x, atBreak.y));
  player().Release();
}

// As the snowman's hats are: each item comes out at the first move, whichever way it goes.
TEST_F(ScrollInfinityTest, OnAStayingStripStayingItemsComeOutAndTheRestOnlyMoves) {
  Build(false, true);
  // The flag exists on the strip and on each item. Build sets the strip's, and this loop sets
  // those of the items.
  for (const auto& item : Named("Mask")->ChildList()) {
    item->GetComponent<ORU::UIExtend::ScrollItemBase>()->SetIsStay(true);
  }
  const Vec2 slot = PositionOf(Named("1"));
  player().Press(slot);
  // The same move straight up would scroll a strip that does not stay.
  player().MoveTo(slot + Vec2(0, 0.6f), 0);
  EXPECT_EQ(_strip->CurrentState(), State::Drag);
  EXPECT_EQ(Named("1")->Parent(), Named("Strip"));
  // Item 2 belongs one step of 260 canvas units, or 2.6 world units, below the slot of item 1.
  EXPECT_NEAR(PositionOf(Named("2")).y, slot.y - 2.6f, 1e-4f) << "nothing scrolled";
  player().Release();
  EXPECT_EQ(Named("Mask")->Child(1), Named("1"));

  // Item 0 goes from 350 to 750. On a strip that brings items round, this would make it the last
  // child.
  _strip->Move(4);
  _strip->UpdateMoveDir({0, 4});
  EXPECT_EQ(Named("Mask")->Child(0)->Name(), "0") << "past the limit, and still first";
  EXPECT_GT(AnchoredY("0"), 640);
  EXPECT_EQ(_strip->CurrentState(), State::None);
}

// The sample's items are the plainest growing items: one picture, and no lock.
TEST_F(ScrollInfinityTest, AnItemGrowsUnderTheFingerAndTellsWhereItWasLetGo) {
  using ORU::UIExtend::ScrollInfinityDemoItem;
  Build(false);
  int dragSteps = 0;
  std::vector<std::pair<std::string, Vec2>> releases;
  ScrollInfinityDemoItem::OnItemDragging.Set(nullptr, [&] { ++dragSteps; });
  ScrollInfinityDemoItem::OnPointerUpAfterDrag.Set(nullptr, [&](ScrollInfinityDemoItem& item) {
    // The position has to be read inside the callback, because after the release the item is back
    // in its slot.
    releases.emplace_back(item.object().Name(), PositionOf(item.object()));
  });
  const auto face = [](std::string_view item) {
    return Named(item)->FindInside("Face")->transform().LocalScale().x;
  };

  const Vec2 slot = PositionOf(Named("1"));
  player().Press(slot);
  Wait(0.4f);
  EXPECT_NEAR(face("1"), 1.2f, 1e-3f) << "pressed";
  player().Release();
  // Read with no wait after the release, so the face must return to its size at once and not
  // shrink gradually.
  EXPECT_EQ(face("1"), 1);
  EXPECT_EQ(dragSteps, 0);
  EXPECT_TRUE(releases.empty()) << "a press alone drops nothing";

  player().Press(slot);
  player().MoveTo(slot + Vec2(1, 0), 0);
  player().MoveTo(slot + Vec2(6, 1), 0.3f);
  Wait(0.2f);
  EXPECT_NEAR(face("1"), 1.5f, 1e-3f) << "pulled out";
  EXPECT_GT(dragSteps, 0);
  player().Release();
  EXPECT_EQ(face("1"), 1);
  ASSERT_EQ(releases.size(), 1);
  EXPECT_EQ(releases[0].first, "1");
  EXPECT_THAT(releases[0].second, IsAt(slot.x + 6, slot.y + 1)) << "where it was let go";
}

}  // namespace
