/*
 * Moves, scales and turns a box by tweens and compares its place at chosen moments with values
 * worked out by hand. Tweens do nothing when created: they run as the game steps, through Wait or
 * Step. Count makes callbacks that add to one counter, which shows whether a dropped or finished
 * tween still called back. A tween's target, the owner of its callback and the owner of a sequence
 * are separate things, and several tests turn on that difference.
 */
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

class Tweening : public GameTest {
 protected:
  float X() const { return PositionOf(_box).x; }
  Callback Count() {
    return [this] { ++_calls; };
  }

  Ref<SceneObject> _box = SceneObject::Create("Box");
  int _calls = 0;
};

TEST_F(Tweening, ReadsItsStartWhenItFirstRunsAndEasesOutByDefault) {
  MoveX(_box, 10, 1);
  // Moved after the tween was made but before it ran, so the way is 2 to 10. Easing out has
  // covered three quarters at half time: 2 + 8 * 0.75 = 8.
  _box->transform().SetPosition({2, 0, 0});
  Wait(0.5f);
  EXPECT_NEAR(X(), 8, 1e-3);
  Wait(0.5f);
  EXPECT_EQ(X(), 10);

  MoveX(_box, 20, 1).SetEase(Ease::Flash);
  Wait(0.25f);
  EXPECT_NEAR(X(), 12.5f, 1e-3);
}

TEST_F(Tweening, OneOfNoLengthEndsAtTheNextUpdateAndTheLaterOfTwoWins) {
  MoveX(_box, 1, 0).OnComplete(nullptr, Count());
  MoveX(_box, 2, 0);
  // Even a tween of no length waits for the next update. Both end in that one, and the later
  // writes last.
  EXPECT_EQ(X(), 0);
  Step();
  EXPECT_EQ(X(), 2);
  EXPECT_EQ(_calls, 1);
}

TEST_F(Tweening, ASequenceCarriesLeftOverTimeAndItsStepsReadTheirStartInTurn) {
  std::vector<float> seen;
  // The move and the joined scale start together, so the call comes at 0.05 s, after the longer
  // one. The wait ends at 0.06 s and the last move at 0.14 s. One step of 0.1 s thus ends halfway
  // through that move, which reads its start as 5: x is 5.5.
  Sequence(nullptr)
      .Append(MoveX(_box, 1, 0.03f))
      .Join(Scale(_box, 2, 0.05f))
      .Call([&] {
        seen.push_back(X());
        _box->transform().SetPosition({5, 0, 0});
      })
      .Wait(0.01f)
      .Append(MoveX(_box, 6, 0.08f).SetEase(Ease::Linear))
      .OnComplete(nullptr, [&] { seen.push_back(X()); });
  game().Step(0.1f);
  EXPECT_NEAR(X(), 5.5f, 1e-3);
  game().Step(0.1f);
  EXPECT_THAT(seen, ElementsAre(1, 6));
}

TEST_F(Tweening, GoesOnWhileHiddenAndIsDroppedWithItsTargetOrOwner) {
  const auto owner = SceneObject::Create("Owner");
  _box->Hide();
  MoveX(_box, 1, 0.1f).OnComplete(owner, Count());
  Delay(owner, 0.1f, Count());
  Sequence(owner).Wait(0.1f).Call(Count());
  Move(owner, {1, 1, 0}, 0.1f).OnComplete(nullptr, Count());
  // The sequence has no owner, so it outlives the target of its first step and still moves the box
  // to y = 3.
  Sequence(nullptr).Append(MoveX(owner, 1, 0.1f)).Append(MoveY(_box, 3, 0.1f));
  owner->Destroy();
  Wait(1);
  EXPECT_THAT(PositionOf(_box), IsAt(1, 3));
  EXPECT_EQ(_calls, 0);
}

TEST_F(Tweening, KillingByTargetDoesNotReachIntoASequenceUnlessItHasThatTarget) {
  MoveX(_box, 1, 0.1f).OnComplete(nullptr, Count());
  // Here the box is the sequence's owner, not its target, so Kill passes over it and over the
  // MoveY inside.
  Sequence(_box).Append(MoveY(_box, 2, 0.1f));
  // A target given as the box's transform counts as the box, so this sequence is killed.
  Sequence(_box).Call(Count()).SetTarget(&_box->transform());
  Tweens::Kill(_box);
  Wait(1);
  EXPECT_THAT(PositionOf(_box), IsAt(0, 2));
  EXPECT_EQ(_calls, 0);
}

TEST_F(Tweening, ACallbackMayClearAllTweensAndStartAnother) {
  Sequence(nullptr)
      .Call([this] {
        // Ends the running sequence as well, so its second call never comes, and drops the MoveX
        // below before it has run. The MoveY started afterwards survives.
        Tweens::KillAll();
        MoveY(_box, 1, 0);
      })
      .Call(Count());
  MoveX(_box, 1, 0);
  Step(2);
  EXPECT_THAT(PositionOf(_box), IsAt(0, 1));
  EXPECT_EQ(_calls, 0);
}

TEST_F(Tweening, OnlyABareDelayedCallRunsWhileTimeStandsStill) {
  Time::SetScale(0);
  MoveX(_box, 1, 0.1f);
  Sequence(nullptr).Wait(0.1f).Call(Count());
  // Counts real time, unlike the tween and the sequence above, which stand still at scale 0.
  Delay(nullptr, 0.1f, Count());
  Wait(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(_calls, 1);
}

TEST_F(Tweening, LoopsRestartOrSwingBack) {
  MoveX(_box, 4, 1).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
  Sequence(nullptr).Call(Count()).Wait(0.25f).SetLoops(3);
  // The box reaches 4 after 1 s and is a quarter of the way back at 1.25 s, so x is 3. The
  // sequence calls at 0, 0.25 and 0.5 s, then stops.
  Wait(1.25f);
  EXPECT_NEAR(X(), 3, 1e-3);
  EXPECT_EQ(_calls, 3);
}

TEST_F(Tweening, ATurnGoesTheShortestOrTheWholeWayAndSettlesAtZero) {
  const auto angle = [this] { return _box->transform().EulerAngles().z; };
  const struct {
    // All start at -90, which reads as 270. The shortest way to 0 passes -45, or 315. The whole
    // way from 270 down to 0 passes 135. Adding -270 passes -225, again 135, and ends at -360,
    // which must read as exactly 0.
    RotateMode mode;
    float to, halfWay;
  } kCases[] = {{RotateMode::Shortest, 0, 315},
                {RotateMode::Beyond360, 0, 135},
                {RotateMode::LocalAxisAdd, -270, 135}};
  for (const auto& [mode, to, halfWay] : kCases) {
    _box->transform().SetEulerAngles({0, 0, -90});
    Rotate(_box, {0, 0, to}, 1, mode).SetEase(Ease::Linear);
    Wait(0.5f);
    EXPECT_NEAR(angle(), halfWay, 1e-2);
    Wait(0.5f);
    EXPECT_EQ(angle(), 0);
  }
}

TEST_F(Tweening, AJumpArcsAndAPunchMovesTheLocalPositionAndReturns) {
  Jump(_box, {4, 0, 0}, 3, 1, 1).SetEase(Ease::Linear);
  Wait(0.5f);
  EXPECT_THAT(PositionOf(_box), IsAt(2, 3));

  const auto counter = Spawn("{name: Counter, rect: {pos: [100, 0]}}");
  PunchPosition(counter, {15, 0, 0}, 0.2f, 5);
  Wait(0.1f);
  // The punch is added to the anchored position, 100 + 15, and not to a world position.
  EXPECT_THAT(counter->rect().AnchoredPosition(), IsAt(115, 0));
  Wait(0.1f);
  EXPECT_THAT(counter->rect().AnchoredPosition(), IsAt(100, 0));
}

TEST_F(Tweening, TypingKeepsColourTagsWhole) {
  const auto text = Spawn("{name: Label, text: ''}")->GetComponent<Text>();
  Type(text, "é<color=red>bcd</color>", 1).SetEase(Ease::Linear);
  // Half of four letters is two. The é counts as one though it takes two bytes, and the open tag
  // is closed after the b.
  Wait(0.5f);
  EXPECT_EQ(text->GetText(), "é<color=#ff0000ff>b</color>");
}

}  // namespace
