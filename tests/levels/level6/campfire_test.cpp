/*
 * Covers the end of the campfire level: rubbing the stick until it smokes, blowing the fire
 * alight, the reward, and two hint hands. Tests that need the stick start from ReachFireStick and
 * move the finger relative to the stick's position. The blowing test runs on to the win and the
 * change of scene, checking that the stars are paid once.
 */
#include "campfire_fixture.h"

#include "engine/data/scenes.h"

namespace {

using Level6Campfire = CampfireTest;

TEST_F(Level6Campfire, TheStickFlipsEveryTwoUnitsAndLeavesAfterSeven) {
  ReachFireStick();
  const auto stickSprite = [] { return Named<Image>("Stick")->GetSprite(); };
  const Vec2 grip = PositionOf(Named("FireStick"));
  player().Press(grip);
  // This first move sets the point that flips are measured from, so 2.45 below is 1.95 units away
  // and not 2.45.
  player().MoveTo(grip + Vec2(0.5f, 0), 0);
  const Sprite first = stickSprite();
  player().MoveTo(grip + Vec2(2.45f, 0), 0);
  EXPECT_EQ(stickSprite(), first) << "1.95 units is not a flip";
  player().MoveTo(grip + Vec2(-2.5f, 0), 0);
  EXPECT_NE(stickSprite(), first) << "one fast move of 5 units is one flip";
  player().MoveTo(grip + Vec2(-2.5f, 0.4f), 0);
  EXPECT_NE(stickSprite(), first);
  // Even flips go to 0 and odd ones to -2.5, a swing of 2.5 each time, which passes the two units
  // needed.
  for (int flip = 2; flip <= 7; ++flip) player().MoveTo(grip + Vec2(flip % 2 ? -2.5f : 0, 0), 0);
  Wait(1);
  EXPECT_TRUE(IsShown("FireStick")) << "the seventh flip does not move the stick";
  EXPECT_FALSE(IsShown("Smoke"));

  player().MoveTo(grip + Vec2(0.3f, 0), 0);
  player().Release();
  Wait(1);
  EXPECT_FALSE(IsShown("FireStick"));
  EXPECT_TRUE(IsShown("Smoke"));
}

TEST_F(Level6Campfire, SixBlowsLightTheFirePayFiveStarsAndWin) {
  ReachFireStick();
  const Vec2 grip = PositionOf(Named("FireStick"));
  player().Press(grip);
  // The first stroke is 2.4 units and the rest 4.8, so ten give more than the seven flips needed.
  for (int stroke = 0; stroke < 10; ++stroke)
    player().MoveTo(grip + Vec2(stroke % 2 ? -2.4f : 2.4f, 0), 0.1f);
  player().Release();
  ASSERT_TRUE(WaitFor("TapHint", 3));

  const auto blower = Named("Blower");
  player().TapOn(blower);
  Wait(0.5f);
  player().TapOn(blower);
  for (int blow = 2; blow <= 6; ++blow) {
    Wait(1.2f);
    player().TapOn(blower);
  }
  // Had the early tap counted, the sixth blow would already be 1.4 s old, the age at which the
  // flame is expected below.
  Wait(0.2f);
  EXPECT_FALSE(IsShown("Flame")) << "a tap during a blow is ignored";
  const int before = Stars();
  Wait(1.2f);
  EXPECT_TRUE(IsShown("Flame"));
  EXPECT_FALSE(IsShown("TapHint"));
  EXPECT_EQ(Stars(), before + 5);
  player().TapOn(blower);

  Wait(4.1f);
  EXPECT_TRUE(IsShown("Fire"));
  EXPECT_TRUE(IsShown("Friends"));
  ASSERT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() != "Gameplay"; }, 8));
  EXPECT_EQ(Stars(), before + 5);
}

}  // namespace

namespace {

using Level6Hints = CampfireTest;

TEST_F(Level6Hints, TheRubHintWaitsWhileTheStickIsHeldAndComesBackAfter) {
  ReachFireStick();
  const auto hand = Named("RubHint")->FindInside("Hand");
  EXPECT_TRUE(IsShown("RubHint"));
  Wait(1.9f);
  EXPECT_FALSE(hand->IsActive());
  Wait(0.4f);
  EXPECT_TRUE(hand->IsActive());

  const Vec2 grip = PositionOf(Named("FireStick"));
  player().Press(grip);
  player().MoveTo(grip + Vec2(0.5f, 0), 0.1f);
  EXPECT_FALSE(IsShown("RubHint"));
  // Longer than the two seconds or so the hand takes to appear, so it is the holding that keeps
  // the hint away.
  Wait(3);
  EXPECT_FALSE(IsShown("RubHint"));
  player().Release();
  EXPECT_TRUE(IsShown("RubHint"));
  Wait(2.2f);
  EXPECT_TRUE(hand->IsActive());
}

TEST_F(Level6Hints, TheLastWoodsHandGoesWhenTheFingerComesOverIt) {
  StartTimedPhase();
  Wait(61 + 4.5f);
  ASSERT_TRUE(IsShown("LastWoodHand"));
  const Vec2 wood = PositionOf(Named("LastWood"));
  player().Press(wood - Vec2(4, 0));
  player().MoveTo(wood, 0.1f);
  EXPECT_FALSE(IsShown("LastWoodHand"));
  player().Release();
}

}  // namespace
