/*
 * Measures how long tweens take and where they leave a box. SecondsTaken attaches a completion
 * handler and steps frame by frame, so a duration can be compared with distance divided by speed.
 * Other tests stop game time or kill a tween halfway and check what still moves or calls back.
 */
#include "toolkit/common/motion_manager.h"

#include "support/game_test.h"

namespace {

using ORU::Common::MotionManager;

class TweenHelpers : public GameTest {
 protected:
  // The time scale is global, so it is put back even when a test ends while it is 0.
  ~TweenHelpers() override { Time::SetScale(1); }

  static const MotionManager& Motion() { return MotionManager::Instance(); }

  // Game seconds until the tween calls back; -1 when it has not after `atMost`.
  float SecondsTaken(const Tween& tween, float atMost = 3) {
    bool isDone = false;
    tween.OnComplete(nullptr, [&isDone] { isDone = true; });
    // Counting starts at 0 for the first frame, so a tween that is done at once measures 0 and not
    // one frame.
    for (float seconds = 0; seconds <= atMost; seconds += Playtest::HeadlessGame::kFrameSeconds) {
      Step();
      if (isDone) return seconds;
    }
    return -1;
  }

  Ref<SceneObject> _box = SceneObject::Create("Box");
};

// Completion is seen at a frame, so measures are good to a frame and a bit.
constexpr float kFrame = 1.5f * Playtest::HeadlessGame::kFrameSeconds;

TEST_F(TweenHelpers, VelocityFormsTakeAsLongAsTheDistanceNeeds) {
  _box->transform().SetLocalScale({2, 1, 1});
  // From 2 to 1 at two units a second is 0.5 s. The next form names its start, so 1.2 to 1 takes
  // 0.1 s although the box already stands at 1.
  EXPECT_NEAR(SecondsTaken(Motion().TweenScaleVelocity(_box, 1.0f, 2.0f)), 0.5f, kFrame);
  EXPECT_NEAR(SecondsTaken(Motion().TweenScaleVelocity(_box, 1.2f, 1.0f, 2.0f)), 0.1f, kFrame);
  EXPECT_NEAR(SecondsTaken(Motion().TweenScaleVelocity(_box, 1.0f, 2.0f)), 0, kFrame)
      << "already there";

  // Measured on the world x, with the parent 3 units to the right.
  const auto parent = SceneObject::Create("Parent");
  parent->transform().SetPosition({3, 0, 0});
  // With false the box keeps its local position of 0 and so stands at world x 3. The way to 7 is
  // then 4 units, or 2 s at speed 2; measured locally it would take 3.5 s.
  _box->SetParent(parent, false);
  EXPECT_NEAR(SecondsTaken(Motion().TweenMoveVelocityX(_box, 7.0f, 2.0f, false)), 2, kFrame);
  EXPECT_NEAR(PositionOf(_box).x, 7, 1e-4);

  const auto text = Spawn("{name: Words, text: {text: ''}}")->GetComponent<Text>();
  // Here the rate is seconds per character: ten characters at 0.05 make 0.5 s.
  EXPECT_NEAR(SecondsTaken(Motion().TweenRunTextVelocity(*text, "0123456789", 0.05f)), 0.5f,
              kFrame);
  EXPECT_EQ(text->GetText(), "0123456789");
}

TEST_F(TweenHelpers, AJumpStartsAtAWorldPointAndLandsOnALocalOne) {
  const auto parent = SceneObject::Create("Parent");
  parent->transform().SetPosition({10, 0, 0});
  _box->SetParent(parent, false);
  // The start (1, 2, 0) is in world space, while the landing point (4, 0, 0) is relative to the
  // parent at 10.
  const Tween jump = Motion().TweenJumpTime(_box, Vec3(1, 2, 0), Vec3(4, 0, 0), 1, 1, 0.5f);
  // No frame has been stepped, so the call itself must place the box at the start.
  EXPECT_NEAR(PositionOf(_box).x, 1, 1e-4);
  EXPECT_GT(SecondsTaken(jump), 0);
  EXPECT_NEAR(_box->transform().LocalPosition().x, 4, 1e-4);
}

TEST_F(TweenHelpers, GameTimeStandsStillAtScaleZeroAndRealTimeDoesNot) {
  int calls = 0;
  const auto count = [&calls] { ++calls; };
  Time::SetScale(0);
  Motion().TweenDelay(0.5f, count);
  Motion().TweenDelay(0.5f, count, true);
  Motion().TweenDelay(0.5f, nullptr, true);  // completes, calling nothing
  Wait(1);
  EXPECT_EQ(calls, 1);
  Time::SetScale(1);
  // The game-time delay had not moved at scale 0, so it needs its full 0.5 s now.
  Wait(0.6f);
  EXPECT_EQ(calls, 2);
}

TEST_F(TweenHelpers, AKilledPulseStopsWhereItIsWithoutItsCallback) {
  bool completed = false;
  // Linear easing makes half the time half the way, so the scale is about 1.5 at the kill.
  const Tween pulse = Motion().TweenScaleTime(_box, Vec3(2), 1).SetEase(Ease::Linear);
  pulse.OnComplete(nullptr, [&completed] { completed = true; });
  Wait(0.5f);
  Motion().KillTween(pulse);
  const float scale = _box->transform().LocalScale().x;
  Wait(1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(_box->transform().LocalScale().x, scale);
  EXPECT_NEAR(scale, 1.5f, 0.05f);
  // Killing a dead or empty tween has to be harmless, since callers may hold either.
  Motion().KillTween(pulse);  // once more, and with no tween: nothing
  Motion().KillTween({});
}

}  // namespace
