/*
 * Checks that the hint hand appears for an idle player and stays away once the hinted action is
 * done. Each test waits for the hand, performs the action and then idles for seven seconds, so
 * that a hint still running would have time to return. The first two open a tent directly, and the
 * last one finishes all three tents to reach the friends.
 */
#include "level5_fixture.h"
#include "levels/level5/first_tent/first_tent_controller.h"

namespace {

// The hint hand shows a child who has not touched for a while.
bool HandShown() {
  const Ref<SceneObject> hand = SceneObject::Find("Tutorial Canvas");
  return hand && hand->FindInside("Hand")->IsActiveInHierarchy();
}

TEST_F(Level5Test, TheRopeHintShowsUntilTheTentRises) {
  OpenAt(0);
  EXPECT_TRUE(player().WaitUntil(HandShown, 7));
  ASSERT_TRUE(player().DragFrom(Named("Handle"), Where("Handle") + Vec2{0, 6}, 0.5f));
  Wait(7);
  EXPECT_FALSE(HandShown());
}

TEST_F(Level5Test, ThePumpHintShowsUntilTheLastStroke) {
  OpenAt(2);
  const Ref<SceneObject> pump = Named("ThirdTentPanel")->FindInside("Pump");
  EXPECT_TRUE(player().WaitUntil(HandShown, 7));
  // Four strokes of the five leave the hint alive; the tap after the loop ends it.
  for (int stroke = 0; stroke < 4; ++stroke) {
    player().TapOn(pump);
    Wait(0.5f);
  }
  EXPECT_TRUE(player().WaitUntil(HandShown, 7));
  player().TapOn(pump);
  Wait(7);
  EXPECT_FALSE(HandShown());
}

TEST_F(Level5Test, TheSeatingHintEndsWithTheFirstFriendSeated) {
  OpenLevel();
  for (int built = 0; built < 3; ++built) {
    Controller().ShowTent(WaitForPanel(), 0);
    Wait(0.1f);
  }
  ASSERT_TRUE(player().WaitUntil([] { return Shown("Friends").Get() != nullptr; }, 10));
  EXPECT_TRUE(player().WaitUntil(HandShown, 8));
  const Ref<SceneObject> tobrik = Named("Friends")->FindInside("Tobrik");
  ASSERT_TRUE(player().WaitUntil([&] { return Playtest::TouchPoint(tobrik).has_value(); }, 5));
  player().DragFrom(tobrik, Vec2(PositionOf(Controller().BuiltTent(0))) + Vec2{0, 1.5f});
  Wait(7);
  EXPECT_FALSE(HandShown());
}

}  // namespace
