/*
 * Drives level 8 for the tests through the player's own gestures: rubbing the snowballs, dragging
 * parts off a strip, tapping the button and scrolling. The steps depend on their order, so
 * DressUpTo has to start from a freshly entered level, where it rolls both balls and places the
 * base parts first.
 */
#include "snow_man_fixture.h"

#include "playtest/playthrough.h"

using Level8::SnowManBodyPart;

void SnowManTest::SetUp() { ASSERT_TRUE(Playtest::Playthrough(player(), {8}).EnterLevel()); }

void SnowManTest::RollBall() {
  // Takes the second ball once the first is no longer active, so calling this twice rolls both.
  const auto ball = [] {
    const auto first = Named<Level8::MakeSnowBigger>("SnowBall0");
    return first->object().IsActive() ? first : Named<Level8::MakeSnowBigger>("SnowBall1");
  }();
  ASSERT_TRUE(player().WaitUntil([&] { return ball->AllowedDrag(); }, 3));
  const Vec2 middle = PositionOf(ball);
  player().Press(middle);
  // The limit of 100 rubs keeps a ball that is never done from looping forever; the check below
  // then fails.
  for (int rub = 0; !ball->IsDone() && rub < 100; ++rub) Rub(middle, rub);
  player().Release();
  ASSERT_TRUE(ball->IsDone());
  Wait(2.1f);
}

void SnowManTest::Rub(Vec2 middle, int rub) {
  // Even rubs jump one unit right of the middle and odd ones one unit left, so after the first
  // each covers two units.
  player().MoveTo(middle + Vec2(rub % 2 ? -1 : 1, 0), 0);
  Wait(0.25f);
}

void SnowManTest::RollBothBalls() {
  RollBall();
  RollBall();
  ASSERT_TRUE(Named("SnowManPanel")->IsActiveInHierarchy());
}

Ref<SnowManBodyPart> SnowManTest::Part(std::string_view strip, int index) {
  for (const auto& item : Named(strip)->Child(0)->Children()) {
    const auto part = item->GetComponent<SnowManBodyPart>();
    // Matches the part's own index, not its place among the children.
    if (part->Index() == index) return part;
  }
  throw std::invalid_argument("No such part");
}

void SnowManTest::DropPart(std::string_view strip, int index, std::optional<Vec2> to) {
  ASSERT_TRUE(player().DragFrom(&Part(strip, index)->object(), to.value_or(SnowManMiddle())));
  Wait(0.5f);
}

void SnowManTest::Confirm() {
  ASSERT_TRUE(player().WaitUntil([] { return Named("AcceptButton")->IsActive(); }, 1));
  Wait(0.6f);
  ASSERT_TRUE(player().TapOn(Named("AcceptButton")));
  Wait(0.5f);
}

void SnowManTest::DressUpTo(std::string_view strip) {
  RollBothBalls();
  for (int base = 0; base < 3; ++base) DropPart("BodyPartStrip", base);
  // The hat is not listed, so asking for HatStrip runs the loop to its end, with the scarf
  // confirmed.
  for (const char* step : {"HandStrip", "EyeStrip", "MouthStrip", "ButtonStrip", "ScarfStrip"}) {
    if (step == strip) return;
    DropPart(step, 0);
    Confirm();
  }
}

void SnowManTest::ScrollByHand(std::string_view strip) {
  const Vec2 edge = Vec2(PositionOf(Named(strip))) + Vec2(1.45f, 0);
  // Two vertical strokes, 2 units up and then 3 down.
  player().Drag(edge, edge + Vec2(0, 2));
  player().Drag(edge + Vec2(0, 1), edge - Vec2(0, 2));
}

std::string SnowManTest::Reaction() {
  const Ref<SceneObject> skeleton = Named("Level8")->FindInside("Tobrik")->Child(0);
  return skeleton->GetComponent<ORU::Animation::AnimationSpineController>()->CurrentAnim();
}
