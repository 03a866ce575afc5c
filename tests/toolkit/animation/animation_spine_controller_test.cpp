/*
 * Plays animations through a scripted game clock and compares what the controller reports with
 * lists of strings. The fixture collects end reports, event indices and the play callback in one
 * shared list, so a single comparison checks both content and order. Reading the list also empties
 * it, so each expectation covers just the time since the last one. A play is heard only after
 * InitValue, which is why the tests call it first.
 */
#include "toolkit/animation/animation_spine_controller.h"

#include "support/game_test.h"

namespace {

using ORU::Animation::AnimationSpineController;
using testing::ElementsAre;
using testing::IsEmpty;

// "Waving" lasts one second.
class SpineControllerTest : public GameTest {
 protected:
  SpineControllerTest() {
    Spawn("{template: templates/cast/friend}");
    _controller = Named<AnimationSpineController>("Skeleton");
    // Both kinds of end arrive through this one handler, and the flag tells a play that was cut
    // off from one that ran out.
    _controller->OnEndAnim.Add(nullptr, [this](const std::string& name, bool interrupted) {
      _heard.push_back(name + (interrupted ? " interrupted" : " ended"));
    });
    _controller->OnEvent.Add(nullptr, [this](const std::string&, int index) {
      _heard.push_back(fmt::format("event {}", index));
    });
    Step();
  }

  void Play(const std::string& name, bool loop, const std::vector<float>& events = {}) {
    // Events are switched on exactly when some are given, so a plain Play reports no indices.
    _controller->PlayAnimation({name, events}, loop, !events.empty(),
                               [this] { _heard.emplace_back("callback"); });
  }

  std::vector<std::string> HeardWithin(float seconds) {
    Wait(seconds);
    return std::exchange(_heard, {});
  }

  Ref<AnimationSpineController> _controller;
  std::vector<std::string> _heard;
};

TEST_F(SpineControllerTest, PlaysOnceWithEventsThenClearsTheTrackAndCallsBack) {
  // Without InitValue neither the end report nor the callback arrives, though twice the length of
  // the animation goes by.
  Play("Waving", false);
  EXPECT_THAT(HeardWithin(2), IsEmpty()) << "before InitValue";

  _controller->InitValue();
  Play("Waving", false, {0.3f, 0.6f});
  // The checks fall at 0.5, 0.9 and 1.05 s, just past the events at 0.3 and 0.6 and the end at 1.
  EXPECT_THAT(HeardWithin(0.5f), ElementsAre("event 0"));
  EXPECT_THAT(HeardWithin(0.4f), ElementsAre("event 1"));
  EXPECT_THAT(HeardWithin(0.15f), ElementsAre("Waving ended", "callback"));
  EXPECT_EQ(_controller->AnimationState()->Current(), nullptr);
  // The track is already clear, so this stop has nothing to interrupt and must not report a second
  // end.
  _controller->StopCurrentAnimation();
  EXPECT_THAT(HeardWithin(1), IsEmpty());
}

TEST_F(SpineControllerTest, AnInterruptedPlayAndALoopNeverCallBack) {
  _controller->InitValue();
  Play("Waving", false, {0.8f});
  Wait(0.5f);
  // Cutting in at 0.5 s drops the first play's event at 0.8 as well as its callback. The second
  // play needs its own full second: silent at 0.9, ended by 1.05.
  Play("Waving", false);
  EXPECT_THAT(HeardWithin(0.9f), ElementsAre("Waving interrupted"));
  EXPECT_THAT(HeardWithin(0.15f), ElementsAre("Waving ended", "callback"));

  Play("Cheer", true);
  EXPECT_THAT(HeardWithin(3), IsEmpty());
  _controller->StopCurrentAnimation();
  EXPECT_THAT(HeardWithin(1), ElementsAre("Cheer interrupted"));
  // A stop leaves an entry on the track, whereas a play that runs out leaves none.
  EXPECT_NE(_controller->AnimationState()->Current(), nullptr);
}

TEST_F(SpineControllerTest, ThePlayBegunByACallbackCanBeStopped) {
  _controller->InitValue();
  // The new play starts while the old one is still finishing. If that finishing cleared the
  // controller's state afterwards, the stop below would miss Cheer.
  _controller->PlayAnimation({"Waving"}, false, false, [this] { Play("Cheer", false); });
  Wait(1.1f);
  _controller->StopCurrentAnimation();
  EXPECT_THAT(HeardWithin(3), ElementsAre("Waving ended", "Cheer interrupted"));
}

TEST_F(SpineControllerTest, APauseAndStoppedGameTimeHoldTheEndBack) {
  _controller->InitValue();
  Play("Waving", false);
  Wait(0.5f);
  _controller->PauseAnim(true);
  EXPECT_THAT(HeardWithin(2), IsEmpty());
  _controller->PauseAnim(false);
  Time::SetScale(0);
  EXPECT_THAT(HeardWithin(2), IsEmpty());
  Time::SetScale(1);
  // Half a second was left when the pause began. Neither the pause nor the zero scale used any of
  // it, so 0.55 s is enough.
  EXPECT_THAT(HeardWithin(0.55f), ElementsAre("Waving ended", "callback"));
}

TEST_F(SpineControllerTest, TheWaitsEndWithAHiddenHostAndWithTheController) {
  const auto host = Spawn("{name: Host}");
  // The waits run on the given host, so hiding it ends the wait and Waving's end goes unreported.
  _controller->InitValue(host->transform());
  Play("Waving", false);
  host->Hide();
  EXPECT_THAT(HeardWithin(2), IsEmpty());

  host->Show();
  // Waving is still on the track, so the new play interrupts it. Cheer's own wait then goes with
  // the destroyed controller, although the host lives on.
  Play("Cheer", false);
  Named("Friend")->Destroy();
  EXPECT_THAT(HeardWithin(2), ElementsAre("Waving interrupted"));
}

TEST_F(SpineControllerTest, AnUnknownAnimationIsAnError) {
  _controller->InitValue();
  Play("Moonwalk", false);
  EXPECT_THAT(game().TakeErrors(), ElementsAre(testing::HasSubstr("no animation 'Moonwalk'")));
  EXPECT_EQ(_controller->CurrentAnim(), "");
}

TEST_F(SpineControllerTest, TheSampleAnswersItsKeys) {
  game().Open("samples/skeletons");
  Input::Post({.kind = InputEvent::Kind::Key, .key = '1'});
  Step(2);
  const auto playing = [](const char* name) {
    return Named(name)->GetComponentInChildren<AnimationSpineController>()->CurrentAnim();
  };
  EXPECT_EQ(playing("Tobrik"), "Jump_Win");
  EXPECT_EQ(playing("Merin"), "");
}

}  // namespace
