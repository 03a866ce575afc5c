/*
 * Takes the second tent from its four loose poles through five pulls of tape to the skin choice.
 * PullTape is the shared gesture: it waits for the tape, drags it to the left mark and lets it
 * roll back. The tape step opens only after the poles are on, so the tests of the later steps
 * first drag each pole to a point above the frame.
 */
#include "level5_fixture.h"
#include "levels/level5/tent.h"

namespace {

class SecondTentTest : public Level5Test {
 protected:
  void SetUp() override { OpenAt(1); }

  static Vec2 PositionIn(std::string_view step, std::string_view name) {
    return Vec2(PositionOf(Named(step)->FindInside(name)));
  }
  bool Touchable(std::string_view name) { return Playtest::TouchPoint(Named(name)).has_value(); }
  float MaskWidth() { return Named("Mask")->rect().SizeDelta().x; }
  const std::string& Binding() { return Named<Image>("Binding")->GetSprite()->name; }

  void PullTape() {
    ASSERT_TRUE(player().WaitUntil([&] { return Touchable("Tape"); }, 3));
    player().DragFrom(Named("Tape"), Where("LeftPos") + Vec2{0.15f, 0}, 0.5f);
    Wait(1.05f);  // the tape rolls back
  }
};

TEST_F(SecondTentTest, APoleDroppedAwayFromTheFrameGlidesHome) {
  ASSERT_TRUE(player().WaitUntil([&] { return Touchable("Wood0"); }, 3));
  const Vec2 home = Where("Wood0");
  player().DragFrom(Named("Wood0"), {0, 4.5f});
  EXPECT_FALSE(Touchable("Wood0"));
  Wait(0.55f);
  EXPECT_THAT(Where("Wood0"), IsAt(home.x, home.y));
  EXPECT_TRUE(Touchable("Wood0"));
}

TEST_F(SecondTentTest, PolesGoOnInAnyOrderAndThenTheTapeIsPulledFiveTimes) {
  for (const char* wood : {"Wood3", "Wood1", "Wood0", "Wood2"}) {
    ASSERT_TRUE(player().DragFrom(Named(wood), PositionIn("WoodStep", "Frame") + Vec2{0, 3}))
        << wood;
    // The fifth character is the digit, so Wood3 must switch on Pole3.
    EXPECT_TRUE(Named(std::string("Pole") + wood[4])->IsActive()) << wood;
  }
  // The tape step opens between 0.4 and 0.6 s after the last pole.
  Wait(0.4f);
  EXPECT_FALSE(Shown("TapeStep"));
  Wait(0.2f);
  ASSERT_TRUE(Shown("TapeStep"));

  ASSERT_TRUE(player().WaitUntil([&] { return Touchable("Tape"); }, 3));
  player().TapOn(Named("Tape"));  // no pull at all
  EXPECT_FLOAT_EQ(MaskWidth(), 0);

  // Five pulls share four pictures: the third pull leaves tape_wrap_1 in place.
  const char* bindings[] = {"tape_wrap_0", "tape_wrap_1", "tape_wrap_1", "tape_wrap_2",
                            "tape_wrap_3"};
  for (const char* binding : bindings) {
    PullTape();
    EXPECT_EQ(Binding(), binding);
    EXPECT_GT(MaskWidth(), 400);
  }
  Wait(1.2f);
  // The fifth pull is the last, so the tape takes no more touches even after the time it needs to
  // roll back.
  EXPECT_FALSE(Touchable("Tape"));
  EXPECT_TRUE(player().WaitUntil([] { return Shown("SkinStep").Get() != nullptr; }, 3));
  EXPECT_FALSE(Shown("TapeStep"));
}

TEST_F(SecondTentTest, TheTapeThatFliesOutStaysOutWhileTheFrameShrinks) {
  for (const char* wood : {"Wood0", "Wood1", "Wood2", "Wood3"}) {
    player().DragFrom(Named(wood), PositionIn("WoodStep", "Frame") + Vec2{0, 3});
  }
  Wait(0.6f);
  for (int pull = 0; pull < 5; ++pull) PullTape();
  const Ref<SceneObject> tape = Named("Tape");
  bool left = false;
  bool cameBack = false;
  ASSERT_TRUE(player().WaitUntil(
      [&] {
        const bool seen =
            tape->IsActiveInHierarchy() && VisibleWorld().Overlaps(tape->rect().WorldBounds());
        // Tracks the tape from poll to poll: seen, unseen, seen sets left on the second and
        // cameBack on the third, and both then stay true.
        cameBack = cameBack || (left && seen);
        left = left || !seen;
        return Shown("SkinStep").Get() != nullptr;
      },
      4));
  EXPECT_TRUE(left);
  EXPECT_FALSE(cameBack);
}

TEST_F(SecondTentTest, ItsPreviewIsInvisibleUntilTheFirstPick) {
  ASSERT_TRUE(Shown("WoodStep"));
  for (const char* wood : {"Wood0", "Wood1", "Wood2", "Wood3"}) {
    player().DragFrom(Named(wood), PositionIn("WoodStep", "Frame") + Vec2{0, 3});
  }
  Wait(0.6f);
  for (int pull = 0; pull < 5; ++pull) PullTape();
  ASSERT_TRUE(player().WaitUntil([] { return Shown("SkinStep").Get() != nullptr; }, 4));
  const Ref<SceneObject> panel = Named("SecondTentPanel");
  const Ref<Image> preview = panel->FindInside("Preview")->GetComponent<Image>();
  // The image already exists but is fully transparent, so its alpha is what tells the states
  // before and after the pick apart.
  EXPECT_FLOAT_EQ(preview->GetColor().a, 0);
  const Ref<SceneObject> card = panel->FindInside("Skin0")->FindInside("Picture");
  ASSERT_TRUE(player().WaitUntil([&] { return Playtest::TouchPoint(card).has_value(); }));
  Wait(1);
  player().TapOn(card);
  EXPECT_FLOAT_EQ(preview->GetColor().a, 1);
  Wait(0.6f);
  player().TapOn(panel->FindInside("AcceptButton")->FindInside("Button"));
  Wait(0.6f);
  EXPECT_EQ(Controller().BuiltTent(1)->GetComponent<Level5::Tent>()->MaxCharacter(), 1);
}

}  // namespace
