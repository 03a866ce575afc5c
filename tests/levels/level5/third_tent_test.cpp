/*
 * Plays the third tent: pumping up the dome, choosing a skin, then hanging a hook on each side to
 * finish it. The pump test works by touch, while the hook tests jump ahead with ToHooksWithSkin,
 * which hands the skin to the controller and waits for the view to settle. The right hook comes
 * first and the left one after it; hanging the left one builds the tent in the level and closes
 * the panel.
 */
#include "level5_fixture.h"
#include "levels/level5/third_tent/third_tent_controller.h"

using Level5::ThirdTent::ThirdTentController;

namespace {

class ThirdTentTest : public Level5Test {
 protected:
  void SetUp() override { OpenAt(2); }

  static Ref<SceneObject> In(std::string_view name) {
    return Named("ThirdTentPanel")->FindInside(name);
  }
  static bool Touchable(Ref<SceneObject> object) {
    return Playtest::TouchPoint(object).has_value();
  }
  static Vec2 WhereIn(std::string_view side, std::string_view name) {
    return Vec2(PositionOf(In(side)->FindInside(name)));
  }
  void ToHooksWithSkin(int skin) {
    ThirdTentController::Ins->OnChangeToStepTwo();
    ThirdTentController::Ins->OnChangeToStepThree(skin);
    Wait(1);  // the view zooms in on the right side
  }
};

TEST_F(ThirdTentTest, EachTapPumpsOnePictureAndTapsDuringAStrokeAreIgnored) {
  const Ref<SceneObject> pump = In("Pump");
  ASSERT_TRUE(player().WaitUntil([&] { return Touchable(pump); }, 3));
  const Ref<Image> dome = In("Dome")->GetComponent<Image>();
  // The second and third taps fall into the first stroke, so the dome is still on its first
  // picture afterwards.
  for (int tap = 0; tap < 3; ++tap) player().TapOn(pump);
  Wait(0.5f);
  EXPECT_EQ(dome->GetSprite()->name, "dome_air_0");
  // The taps above gave picture 0, so four more end at dome_air_4, five strokes in all.
  for (int picture = 1; picture < 5; ++picture) {
    player().TapOn(pump);
    Wait(0.5f);
    EXPECT_EQ(dome->GetSprite()->name, "dome_air_" + std::to_string(picture));
  }
  EXPECT_FALSE(In("SkinStep")->IsActive());
  Wait(1);  // a second after the last picture
  EXPECT_TRUE(In("SkinStep")->IsActive());
  EXPECT_FALSE(In("PumpStep")->IsActive());
}

TEST_F(ThirdTentTest, AMissedHookBouncesHomeAndTheHungHooksBuildTheTent) {
  ToHooksWithSkin(3);
  EXPECT_EQ(In("HookStep")->FindInside("Dome")->GetComponent<Image>()->GetSprite()->name,
            "dome_closed_3");
  const Ref<SceneObject> right = In("RightSide")->FindInside("Hang");
  ASSERT_TRUE(Touchable(right));
  const Vec2 home = WhereIn("RightSide", "Home");
  player().DragFrom(right, home + Vec2{-2, 2});
  EXPECT_FALSE(Touchable(right));
  Wait(0.45f);
  EXPECT_THAT(Vec2(PositionOf(right)), IsAt(home.x, home.y));
  EXPECT_TRUE(Touchable(right));

  player().DragFrom(right, WhereIn("RightSide", "Nail") + Vec2{0, 0.6f});
  Wait(1.1f);
  EXPECT_THAT(Vec2(PositionOf(right)),
              IsAt(WhereIn("RightSide", "HungAt").x, WhereIn("RightSide", "HungAt").y));
  const Ref<SceneObject> left = In("LeftSide")->FindInside("Hang");
  // Hanging the right hook locks it and frees the left one.
  ASSERT_TRUE(Touchable(left));
  EXPECT_FALSE(Touchable(right));

  player().DragFrom(left, WhereIn("LeftSide", "Nail") + Vec2{0, 0.6f});
  // The tent is built between 0.9 and 1.1 s after the left hook is dropped.
  Wait(0.9f);
  EXPECT_FALSE(Controller().BuiltTent(2));
  Wait(0.2f);
  ASSERT_TRUE(Controller().BuiltTent(2));
  EXPECT_EQ(Level5::TentLook(*Controller().BuiltTent(2), 2)->GetSprite()->name, "dome_closed_3");
  EXPECT_FALSE(Shown("ThirdTentPanel"));
}

TEST_F(ThirdTentTest, TheRopeRunsFromItsFixedEndToTheHook) {
  ToHooksWithSkin(0);
  const Ref<SceneObject> rope = In("RightSide")->FindInside("Rope");
  const Ref<SceneObject> hook = In("RightSide")->FindInside("Hang");
  player().Press(Vec2(PositionOf(hook)));
  player().MoveTo(Vec2(PositionOf(hook)) + Vec2{1, -0.5f});
  Wait(0.1f);
  const Vec2 reach = hook->rect().AnchoredPosition();
  // The hook's anchored position serves as its offset from the rope's fixed end, so an offset of
  // (3, 4) would need a rope 5 long.
  EXPECT_NEAR(rope->rect().SizeDelta().y, glm::length(reach), 1);
  const Vec3 up = rope->transform().Rotation() * Vec3(0, 1, 0);
  const Vec3 toHook = glm::normalize(PositionOf(hook) - PositionOf(rope));
  // The dot product of two unit directions is 1 only when they point the same way.
  EXPECT_NEAR(glm::dot(Vec3(up.x, up.y, 0), Vec3(toHook.x, toHook.y, 0)), 1, 1e-3f);
  player().Release();
}

}  // namespace
