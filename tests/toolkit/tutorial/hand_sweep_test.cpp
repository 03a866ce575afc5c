/*
 * Follows a hand that slides between two marks, once with a callback or again and again while it
 * is shown. Positions are compared at chosen moments, so the waits mirror the timing of the sweep.
 */
#include "toolkit/tutorial/hand_sweep.h"

#include "support/game_test.h"

namespace {

using ORU::Tutorial::HandSweep;

// A hand and its two marks, 4 units apart, with a host that owns the sweep.
class HandSweepTest : public GameTest {
 protected:
  void SetUp() override {
    host = Spawn(R"(
      name: Host
      children:
        - {name: End0, rect: {pos: [-200, 50]}}
        - {name: End1, rect: {pos: [200, 50]}}
        - {name: Hand, active: false, rect: {pos: [0, -300]}}
    )");
  }

  // Builds a new sweep at each call. Stop still ends a sweep that an earlier value began, so what
  // runs does not depend on that value staying alive.
  HandSweep Sweep() const { return {Named("Hand"), Named("End0"), Named("End1")}; }
  static float HandX() { return PositionOf(Named("Hand")).x; }
  static bool Shows() { return Named("Hand")->IsActive(); }

  Ref<SceneObject> host;
};

TEST_F(HandSweepTest, OneSweepStaysAtTheStartSlidesOverAndBackThenHidesAndCallsBack) {
  const float x0 = PositionOf(Named("End0")).x;
  const float x1 = PositionOf(Named("End1")).x;
  int done = 0;
  Sweep().ShowOnce(host, [&] { ++done; });
  Step();
  ASSERT_TRUE(Shows());
  EXPECT_THAT(Vec2(PositionOf(Named("Hand"))), IsAt(x0, PositionOf(Named("End0")).y));
  // Counted from the start, the checks fall at about 0.45 s at the first mark, 0.95 s near the
  // second, 1.4 s still on the way back and 1.5 s hidden.
  Wait(0.45f);
  EXPECT_FLOAT_EQ(HandX(), x0) << "it stays a step at the start";
  Wait(0.5f);
  EXPECT_NEAR(HandX(), x1, 0.05f);
  Wait(0.45f);
  EXPECT_TRUE(Shows());
  EXPECT_EQ(done, 0);
  Wait(0.1f);
  EXPECT_FALSE(Shows());
  EXPECT_FLOAT_EQ(HandX(), x0);
  EXPECT_EQ(done, 1);
  Wait(2);
  EXPECT_EQ(done, 1);
}

TEST_F(HandSweepTest, AStoppedSweepHidesAtOnceAndNeverCallsBack) {
  int done = 0;
  Sweep().ShowOnce(host, [&] { ++done; });
  // This is past the hold at the start and within the slide, so a movement that went on would take
  // the hand away from stoppedAt.
  Wait(0.7f);
  const float stoppedAt = HandX();
  Sweep().Stop();
  EXPECT_FALSE(Shows());
  Wait(2);
  EXPECT_EQ(done, 0);
  EXPECT_FLOAT_EQ(HandX(), stoppedAt);

  // A sweep whose host is gone calls nobody back either.
  Sweep().ShowOnce(host, [&] { ++done; });
  host->Destroy();
  Wait(2);
  EXPECT_EQ(done, 0);
}

TEST_F(HandSweepTest, ARepeatedSweepGoesOnWhileTheHandIsShownAndEndsOnceItIsHidden) {
  const float x0 = PositionOf(Named("End0")).x;
  const float x1 = PositionOf(Named("End1")).x;
  Named("Hand")->transform().SetPosition(PositionOf(Named("End0")));
  Sweep().SweepWhileShown(host);
  EXPECT_FALSE(Tweens::IsTweening(*Named("Hand"))) << "a hidden hand does not sweep";

  Named("Hand")->Show();
  Sweep().SweepWhileShown(host);
  for (int sweep = 0; sweep < 3; ++sweep) {
    // One way takes half a second, so a round takes one second, without the hold that ShowOnce
    // has.
    Wait(0.5f);
    EXPECT_NEAR(HandX(), x1, 0.05f) << sweep;
    Wait(0.5f);
    EXPECT_NEAR(HandX(), x0, 0.05f) << sweep;
  }
  Wait(0.25f);
  Named("Hand")->Hide();
  // With the 0.25 s before the hiding this makes one whole round, so the hand should be back at
  // the first mark and begin no other.
  Wait(0.75f);
  const float endedAt = HandX();
  EXPECT_NEAR(endedAt, x0, 0.05f) << "the sweep under way finishes";
  Wait(2);
  EXPECT_FLOAT_EQ(HandX(), endedAt);
}

}  // namespace
