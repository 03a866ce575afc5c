/*
 * Drives the sample's three ways of moving: stars dragged freely, a knife that follows its line to
 * the right, and a heart moved by keys.
 */
#include "support/game_test.h"

namespace {

class DragPathSample : public GameTest {
 protected:
  DragPathSample() { game().Open("samples/drag_path"); }

  static std::string Progress() { return Named<Text>("Progress")->GetText(); }
  static Vec2 At(std::string_view name) { return PositionOf(Named(name)); }
};

TEST_F(DragPathSample, StarsFollowTheFingerByThePointWhereTheyWereGrabbed) {
  // Grabbed half a unit off its middle, the star must keep that offset: it goes from (-7.6, 2) to
  // (-1.6, 1) and does not jump to the finger.
  const Vec2 grab = At("StarA") + Vec2(0.5f, 0.5f);
  player().Drag(grab, grab + Vec2(6, -1));
  EXPECT_THAT(At("StarA"), IsAt(-7.6f + 6, 2 - 1));
  EXPECT_THAT(At("StarB"), IsAt(-7.6f, -2));
}

TEST_F(DragPathSample, TheHandGoesOnlyRightwardsAlongItsLineAndStartsOverOnR) {
  const Vec2 start = At("Knife");
  player().Drag(start, start - Vec2(4, 0));
  EXPECT_EQ(Progress(), "Progress: 0%");
  EXPECT_THAT(At("Knife"), IsAt(start.x, start.y));

  player().Press(start);
  // Forty small moves, 12 units in 2 s, so the knife can follow the finger along the line.
  for (int step = 1; step <= 40; ++step) player().MoveTo(start + Vec2(0.3f * step, 0), 0.05f);
  player().Release();
  EXPECT_NE(Progress(), "Progress: 0%");
  EXPECT_GT(At("Knife").x, start.x + 1);

  player().PressKey('R');
  // The key takes effect in the next frame.
  Step();
  EXPECT_THAT(At("Knife"), IsAt(start.x, start.y));
}

TEST_F(DragPathSample, KeysMoveTheHeartAlongItsPath) {
  const Vec2 top = At("Heart");
  player().PressKey('A');
  player().PressKey('A');
  Step();
  EXPECT_LT(At("Heart").y, top.y);

  player().PressKey('M');
  Wait(3);
  EXPECT_THAT(At("Heart"), IsAt(7, -3.8f));
}

}  // namespace
