/*
 * Checks a pointer hint that waits for an idle stretch, goes away at a touch and returns after the
 * next idle stretch. The idle count runs in real time and the slide in game time, so changing the
 * time scale tells them apart. The tests reach the hint through one shared instance.
 */
#include "toolkit/tutorial/tutorial_manager.h"

#include "support/game_test.h"

namespace {

using ORU::Tutorial::TutorialManager;

// The hand shows after five seconds without a new touch.
class TutorialManagerTest : public GameTest {
 protected:
  static TutorialManager& Hand() { return TutorialManager::Instance(); }
  static bool Shows() { return Named("Pointer")->IsActiveInHierarchy(); }
  static Vec2 At() { return PositionOf(Named("Pointer")); }
  void TouchAside() { player().Tap({-8, -4}); }
};

TEST_F(TutorialManagerTest, ATouchEveryFourSecondsKeepsTheHandAway) {
  Hand().StartPointer(Vec3(1, 2, 0), true);
  for (int touch = 0; touch < 3; ++touch) {
    // Three waits make 12 s, far more than five, so only the touches can keep the hand away.
    Wait(4);
    EXPECT_FALSE(Shows());
    TouchAside();
  }
  Wait(5.1f);
  ASSERT_TRUE(Shows());
  EXPECT_THAT(At(), IsAt(1, 2));
  TouchAside();
  EXPECT_FALSE(Shows());
  Wait(5.1f);
  EXPECT_TRUE(Shows()) << "it comes back with the same hint";
}

TEST_F(TutorialManagerTest, TheSlideTakesItsDistanceOverTwoPointSevenAndStandsInGameTimeOnly) {
  Hand().StartPointer(Vec3(-3, 0, 0), Vec3(2.4f, 0, 0), true);
  Time::SetScale(0);
  Wait(5.1f);
  ASSERT_TRUE(Shows()) << "the idle count is in real time";
  Wait(1);
  EXPECT_THAT(At(), IsAt(-3, 0)) << "the slide is in game time";

  Time::SetScale(1);
  // The way is 5.4 long and takes 5.4 / 2.7 = 2 s, so after one second the hand is halfway, at -3
  // + 2.7 = -0.3.
  Wait(1);
  EXPECT_NEAR(At().x, -0.3f, 0.05f);
  Wait(1.1f);
  EXPECT_LT(At().x, -2.5f) << "each slide starts again at the start";
}

TEST_F(TutorialManagerTest, AStartInTheFrameOfAStopIsEndedToo) {
  Hand().StartPointer(Vec3(1, 2, 0), true);
  Wait(5.1f);
  ASSERT_TRUE(Shows());
  Hand().Stop();
  // No frame passes between the stop and this start, and the stop wins over both hints.
  Hand().StartPointer(Vec3(-1, 0, 0), true);
  Step();
  EXPECT_FALSE(Shows());
  Wait(6);
  EXPECT_FALSE(Shows());
  TouchAside();
  Wait(6);
  EXPECT_FALSE(Shows()) << "no click wait restarts the old hint";
}

}  // namespace
