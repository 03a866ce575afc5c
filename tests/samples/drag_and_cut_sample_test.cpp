/*
 * Plays the sample of draggable pieces and of a line filled by the finger. Pieces need two buttons
 * first, one for their pictures and one for leave to move; the line needs the finger to leave it
 * once before it fills.
 */
#include "support/game_test.h"

namespace {

class DragAndCutSample : public GameTest {
 protected:
  DragAndCutSample() { game().Open("samples/drag_and_cut"); }
  static Vec2 At(std::string_view name) { return PositionOf(Named(name)); }
  static float Filled() { return Named<Image>("Fill")->FillAmount(); }
};

TEST_F(DragAndCutSample, PiecesTakeTheirPicturesThenOneDragOfAGestureAndGlideHome) {
  const Vec2 home = At("PieceB");
  player().Drag(home, home + Vec2(0, -3));
  EXPECT_THAT(At("PieceB"), IsAt(home.x, home.y)) << "not yet allowed";

  ASSERT_TRUE(player().TapOn(Named("InitButton")));
  ASSERT_TRUE(player().TapOn(Named("AllowButton")));
  EXPECT_EQ(Named<Image>("PieceB")->GetSprite()->name, "heart");

  player().Press(home);
  // This first move takes the piece along; the next one in the same gesture must leave it where it
  // is.
  player().MoveTo(home + Vec2(1, -1), 0.2f);
  const Vec2 taken = At("PieceB");
  player().MoveTo(home + Vec2(3, -3), 0.2f);
  EXPECT_NE(taken, home);
  EXPECT_THAT(At("PieceB"), IsAt(taken.x, taken.y)) << "only the first drag of a gesture moves it";
  player().Release();
  // Time enough for the released piece to glide back to its start.
  Wait(0.7f);
  EXPECT_THAT(At("PieceB"), IsAt(home.x, home.y));
}

TEST_F(DragAndCutSample, TheLineFillsAlongTheFingerOnceTheFingerHasLeftIt) {
  const Vec2 start = At("Start"), end = At("End");
  player().Drag(start, start + Vec2(0, -3), 0.2f);  // the first exit
  EXPECT_NEAR(Filled(), 0, 1e-3f);

  player().Press(start + Vec2(0.5f, 0));
  // Three quarters of the way from start to end must give a fill of 0.75.
  player().MoveTo(glm::mix(start, end, 0.75f), 0.3f);
  EXPECT_NEAR(Filled(), 0.75f, 0.02f);
  player().Release();
}

}  // namespace
