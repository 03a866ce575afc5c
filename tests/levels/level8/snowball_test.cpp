/*
 * Plays the snowball part of the snowman level and checks how a ball grows under rubbing and when
 * its hint hand shows. Both tests follow the first ball until the second takes its place, which
 * needs the first one finished and a wait after it. Time is stepped by hand, so the waits bracket
 * each moment from both sides.
 */
#include "snow_man_fixture.h"

namespace {

using SnowBallTest = SnowManTest;

TEST_F(SnowBallTest, GrowsWithEachRubUntilItHasTurnedAlmostAFullCircle) {
  const auto ball = Named<Level8::MakeSnowBigger>("SnowBall0");
  const Ref<SceneObject> picture = Named("SnowBall0")->FindInside("Picture");
  const float startScale = picture->transform().LocalScale().x;
  // Still rolling in: rubs do nothing.
  ASSERT_TRUE(player().WaitUntil([&] { return PositionOf(ball).x > -6; }, 2));
  ASSERT_FALSE(ball->AllowedDrag());
  player().Press(PositionOf(ball));
  Rub(PositionOf(ball), 0);
  EXPECT_FALSE(ball->IsDrag());
  player().Release();

  ASSERT_TRUE(player().WaitUntil([&] { return ball->AllowedDrag(); }, 2));
  Wait(0.7f);
  const Vec2 middle = PositionOf(ball);
  EXPECT_FLOAT_EQ(picture->transform().LocalEulerAngles().z, 0);
  player().Press(middle);
  // Each rub turns the picture by 20 degrees and adds 0.017 to its scale, so 17 rubs give 340
  // degrees and 0.289 more.
  for (int rub = 1; rub <= 17; ++rub) Rub(middle, rub);
  EXPECT_TRUE(ball->IsDrag());
  EXPECT_NEAR(picture->transform().LocalEulerAngles().z, 340, 0.01f);
  EXPECT_NEAR(picture->transform().LocalScale().x, startScale + 17 * 0.017f, 1e-4f);
  EXPECT_FALSE(ball->IsDone());

  // These two rubs finish the ball but leave its picture at 340 degrees.
  Rub(middle, 18);
  Rub(middle, 19);
  player().Release();
  EXPECT_TRUE(ball->IsDone());
  EXPECT_FALSE(ball->IsDrag());
  EXPECT_NEAR(picture->transform().LocalEulerAngles().z, 340, 0.01f) << "a rub after the last";

  // The change of balls falls between 1.4 and 1.7 s after the release.
  Wait(1.4f);
  EXPECT_FALSE(Named("SnowBall1")->IsActive());
  Wait(0.3f);
  EXPECT_TRUE(Named("SnowBall1")->IsActive());
  EXPECT_FALSE(Named("SnowBall0")->IsActive());
}

TEST_F(SnowBallTest, TheHandSweepsOverTheBallUntilItIsRubbed) {
  const Ref<SceneObject> hand = Named("SnowBall0")->FindInside("Hand");
  Wait(3.9f);
  EXPECT_FALSE(hand->IsActive());
  Wait(0.2f);
  EXPECT_TRUE(hand->IsActive());
  Wait(1.5f);
  EXPECT_FALSE(hand->IsActive());

  RollBall();
  // The second ball began to roll in a moment ago: its hint comes 4 s later, and once in each
  // 5.5 s after that.
  const Ref<SceneObject> secondHand = Named("SnowBall1")->FindInside("Hand");
  int sweeps = 0;
  bool wasShown = false;
  // The 112 steps last 11.2 s, room for sweeps at about 4 and 9.5 s but not for a third at 15 s.
  // Comparing with the step before counts a sweep once, however many steps it stays visible.
  for (int tenth = 0; tenth < 112; ++tenth) {
    Wait(0.1f);
    if (secondHand->IsActive() && !wasShown) ++sweeps;
    wasShown = secondHand->IsActive();
    if (tenth == 33) {
      EXPECT_EQ(sweeps, 0);
    }
  }
  EXPECT_EQ(sweeps, 2);
  EXPECT_FALSE(hand->IsActive());
}

}  // namespace
