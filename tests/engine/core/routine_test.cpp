/*
 * Tests when routines move on, what ends them and how one runs inside another. CountForever raises
 * a probe's number at each step, including the first, which runs inside StartRoutine, so the
 * number tells how often the routine was resumed. The nested pair writes to the diary instead.
 */
#include "engine/probe.h"

namespace {

using testing::ElementsAre;
using Routines = ProbeTest;

template <class Wait>
Routine CountForever(Ref<Probe> counter, Wait wait) {
  for (;;) {
    ++counter->number;
    co_yield wait;
  }
}

// Routines have their turn after the updates of the same frame, so a routine begun in an update
// could be resumed at once; the number staying at 1 shows that even zero seconds last until the
// next frame.
TEST_F(Routines, TheFirstStepRunsAtOnceAndAWaitLastsAtLeastAFrame) {
  const auto probe = SpawnProbe();
  probe->onUpdate = [probe] {
    if (probe->number == 0) probe->StartRoutine(CountForever(probe, Seconds(0)));
  };
  Step();
  EXPECT_EQ(probe->number, 1);
  Step();
  EXPECT_EQ(probe->number, 2);
}

TEST_F(Routines, OnlyRealSecondsPassWhileTimeStandsStill) {
  const auto inGameTime = SpawnProbe(), inRealTime = SpawnProbe();
  inGameTime->StartRoutine(CountForever(inGameTime, Seconds(1)));
  inRealTime->StartRoutine(CountForever(inRealTime, RealSeconds(1)));
  Wait(1);
  Time::SetScale(0);
  Wait(2);
  // In game time the steps fall at 0 and 1 seconds, then the clock stands. In real time they go on
  // at 2 and 3, which makes four.
  EXPECT_EQ(inGameTime->number, 2);
  EXPECT_EQ(inRealTime->number, 4);
}

TEST_F(Routines, EndWhenStoppedOrWhenTheirHostIsHiddenOrDestroyed) {
  const std::function<void(Ref<Probe>, RoutineHandle)> kEndings[] = {
      [](Ref<Probe>, RoutineHandle routine) { routine.Stop(); },
      [](Ref<Probe> host, RoutineHandle) { host->StopAllRoutines(); },
      [](Ref<Probe> host, RoutineHandle) { host->object().Destroy(); },
      [](Ref<Probe> host, RoutineHandle) {
        // Hides the parent, not the host: being hidden through an ancestor ends the routine too,
        // and showing it again does not revive it.
        host->object().Parent()->Hide();
        host->object().Parent()->Show();
      }};
  for (const auto& end : kEndings) {
    // The counter is a probe of its own so that it can still be read once the host is destroyed.
    const auto host = SpawnProbe(), counter = SpawnProbe();
    const RoutineHandle routine = host->StartRoutine(CountForever(counter, Seconds(0.1f)));
    end(host, routine);
    Wait(1);
    EXPECT_EQ(counter->number, 1);
    EXPECT_FALSE(routine.IsRunning());
  }
}

TEST_F(Routines, NothingStartsOnAHiddenHost) {
  const auto probe = SpawnProbe();
  probe->object().Hide();
  probe->StartRoutine(CountForever(probe, NextFrame()));
  probe->object().Show();
  Step();
  EXPECT_EQ(probe->number, 0);
}

Routine Inner(Ref<Probe> probe, std::string word) {
  co_yield NextFrame();
  probe->Note(word);
}

Routine Outer(Ref<Probe> probe) {
  // The text needs storage outside the string object, so noting it a frame later shows that Inner
  // kept a string of its own.
  co_yield Inner(probe, "a word that is too long to be stored inside the string");
  probe->Note("outer");
  throw std::runtime_error("faulty routine");
}

TEST_F(Routines, RunOneInsideAnotherAndLogWhatTheyThrow) {
  const auto probe = SpawnProbe();
  probe->StartRoutine(Outer(probe));
  Step(3);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre(testing::StartsWith("A a word"), "A outer"));
  EXPECT_THAT(game().TakeErrors(), ElementsAre("Probe: faulty routine"));
}

}  // namespace
