/*
 * Checks that a pointing hand appears after idle time, moves as its sample asks, and goes away
 * when the star is tapped. Each test opens one sample, waits out the idle time and ends in the
 * same tap.
 */
#include "support/game_test.h"

namespace {

class HintSample : public GameTest {
 protected:
  void Open(const std::string& sample) {
    game().Open("samples/" + sample);
    // The hand comes between 4.5 and 5.5 s, so it has just appeared when this returns.
    Wait(5.5f);
  }
  static bool HandShows() { return Named("Pointer")->IsActiveInHierarchy(); }
  static Vec2 Hand() { return PositionOf(Named("Pointer")); }
  static Vec2 At(std::string_view name) { return PositionOf(Named(name)); }

  void TapTheStarAndSeeTheHandGo() {
    ASSERT_TRUE(player().TapOn(Named("Star")));
    Step(2);
    EXPECT_FALSE(HandShows());
  }
};

TEST_F(HintSample, TheHandTapsOnTheStarOnlyOnceTheChildHasBeenIdle) {
  game().Open("samples/hint_tap");
  Wait(4.5f);
  EXPECT_FALSE(HandShows());
  Wait(1);
  ASSERT_TRUE(HandShows());
  EXPECT_THAT(Hand(), IsAt(0, 2));
  TapTheStarAndSeeTheHandGo();
}

TEST_F(HintSample, TheHandFollowsTheMovingStar) {
  Open("hint_follow");
  ASSERT_TRUE(HandShows());
  Wait(0.7f);
  EXPECT_LT(glm::distance(Hand(), At("Star")), 0.3f) << "a frame behind at most";
  EXPECT_LT(At("Star").x, 0);
  TapTheStarAndSeeTheHandGo();
}

TEST_F(HintSample, TheHandSlidesFromTheLeftMarkToTheRightOne) {
  Open("hint_slide");
  ASSERT_TRUE(HandShows());
  // Still near the left mark; 1.5 s later the hand must have passed -4 on its way right.
  EXPECT_LT(Hand().x, -4);
  Wait(1.5f);
  EXPECT_GT(Hand().x, -4);
  TapTheStarAndSeeTheHandGo();
}

}  // namespace
