/*
 * Runs the ready-made effects on one box and samples its scale, angle and callback count at chosen
 * moments. Effects made of several steps return a holder whose tween changes as the steps follow
 * each other, so stopping one means killing the tween held at that moment. Waits run slightly past
 * a boundary to let the frame that crosses it finish.
 */
#include "support/game_test.h"
#include "toolkit/common/motion_manager.h"

namespace {

using ORU::Common::MotionManager;

class MotionEffectsTest : public GameTest {
 protected:
  MotionEffectsTest() : _box(Spawn("{name: Box, rect: {size: [100, 100]}, image: {}}")) {}

  static const MotionManager& Effects() { return MotionManager::Instance(); }
  float ScaleX() const { return _box->transform().LocalScale().x; }
  float Angle() const { return _box->transform().EulerAngles().z; }

  Ref<SceneObject> _box;
  int _calls = 0;
};

TEST_F(MotionEffectsTest, ABlinkGoesUpAndDownAtTwoUnitsOfScaleASecond) {
  Effects().ScaleBlinkEffect(_box->transform(), [this] { ++_calls; });
  // At two units a second, 0.1 s takes the scale from 1 to 1.2, and another 0.1 s brings it back.
  Wait(0.1f);
  EXPECT_NEAR(ScaleX(), 1.2f, 0.01f);
  Wait(0.1f);
  EXPECT_NEAR(ScaleX(), 1, 0.01f);
  Wait(0.05f);
  EXPECT_EQ(_calls, 1);
}

TEST_F(MotionEffectsTest, ALoopingPulseCallsBackEveryCycleThroughOneHolder) {
  // Each cycle is 0.25 s up and 0.25 s down, so 1.02 s holds two.
  const auto holder =
      Effects().ScaleBlinkEffectTime(_box->transform(), 0.25f, 2, true, [this] { ++_calls; });
  const Tween first = holder->tweener;
  Wait(1.02f);
  EXPECT_EQ(_calls, 2);
  EXPECT_FALSE(first.IsActive()) << "the holder moved on to later steps";
  EXPECT_TRUE(holder->tweener.IsActive());

  Effects().ScaleBlinkEffectTime(_box->transform(), 0.25f, 2, false, [this] { ++_calls; });
  Wait(2);
  // From 1.02 to 3.02 s the loop completes at 1.5, 2, 2.5 and 3, which makes four; the single
  // pulse adds one.
  EXPECT_EQ(_calls, 2 + 4 + 1) << "the loop went on and the single pulse came once";
}

TEST_F(MotionEffectsTest, ASwingCycleTakesFourTimesItsTimeAndStopsWithItsTween) {
  const auto swing = Effects().SwingObj(_box->transform(), 15, 2, true, [this] { ++_calls; });
  Wait(1);
  EXPECT_NEAR(Angle(), 15, 0.01f);
  // That makes 8.02 s in all, just over four steps of 2 s.
  Wait(7.02f);
  EXPECT_EQ(_calls, 1);

  Wait(4);  // within step 3
  // Killing the step in progress must also break the chain: no further step turns the box and no
  // callback comes.
  swing->tweener.Kill();
  const float angle = Angle();
  Wait(10);
  EXPECT_FLOAT_EQ(Angle(), angle);
  EXPECT_EQ(_calls, 1);
}

TEST_F(MotionEffectsTest, APanelScalesOffToHiddenAndOpensFromNothing) {
  Effects().ScaleOff(_box->transform(), [this] { ++_calls; });
  Wait(0.45f);
  EXPECT_FALSE(_box->IsActive());
  EXPECT_EQ(ScaleX(), 0);
  EXPECT_EQ(_calls, 1);

  // The box is shown and set to scale 0 within the call, so it does not flash at its old size
  // before the first frame.
  Effects().ScaleOpen(_box->transform(), [this] { ++_calls; });
  EXPECT_TRUE(_box->IsActive());
  EXPECT_EQ(ScaleX(), 0);
  Wait(0.45f);
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  EXPECT_EQ(_calls, 2);
}

TEST_F(MotionEffectsTest, ARealTimeSpinGoesOnWhileGameTimeStands) {
  Effects().Rotate(_box->transform(), 4, true);
  Time::SetScale(0);
  Wait(1);
  // A clockwise turn lowers the angle, and Euler angles wrap: a quarter turn reads as 270, not
  // -90.
  EXPECT_GT(Angle(), 180) << "well into a clockwise turn";
  Wait(3);
  // A full turn may read as 0 or as just under 360. Adding 1 before the modulo brings both near 1:
  // 359.9 becomes 0.9.
  EXPECT_NEAR(glm::mod(Angle() + 1, 360.0f), 1, 0.5f) << "one whole turn in four seconds";
  Wait(1);
  EXPECT_GT(Angle(), 180) << "and on into the next";
  Time::SetScale(1);
}

}  // namespace
