/*
 * Pins down when components wake, start, update and go, and what becomes of handles, listeners and
 * global state around that. Probes note what happens to them in a common diary, and TakeDiary
 * empties it, so an expectation covers only what came since the previous one. Spawn wakes active
 * objects at once, while starts, updates and destruction wait for Step; the order of these calls
 * is therefore part of what is tested.
 */
#include "engine/core/application.h"
#include "engine/probe.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LifeCycle = ProbeTest;

// The parent wakes before its child and already reads the child's 7, so fields are bound
// throughout the copy before anything wakes. Hiding and showing the parent again repeats neither
// waking nor starting; only Hidden, shown for the first time, still has its start to come.
TEST_F(LifeCycle, WakesInsideTheCopyParentsFirstWithAllFieldsBound) {
  Spawn(R"(
name: Parent
components: {Probe: {friends: [Child]}}
children:
  - {name: Child, components: {Probe: {number: 7}}}
  - {name: Hidden, active: false, components: {Probe: {}}})");
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Parent awake, sees 7", "Child awake"));
  Step(2);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Parent start", "Child start"));

  Named("Hidden")->Show();
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Hidden awake"));
  Named("Parent")->Hide();
  Named("Parent")->Show();
  Step();
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Hidden start"));
}

TEST_F(LifeCycle, OneThatHidItselfOnWakingStartsWhenItIsNextShown) {
  const auto shy = Spawn("{name: Shy, components: {Probe: {hideOnAwake: true}}}");
  Step(2);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Shy awake"));
  shy->Show();
  Step();
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Shy start"));
}

TEST_F(LifeCycle, UpdatesOnceAFrameHoweverOftenItIsSwitched) {
  const auto probe = SpawnProbe();
  probe->onUpdate = [probe] { ++probe->number; };
  probe->object().Hide();
  probe->object().Show();
  Step();
  probe->SetEnabled(false);
  Step();
  probe->SetEnabled(true);
  Step();
  // Three frames less the one spent disabled. Hiding and showing within a frame neither loses its
  // update nor adds one.
  EXPECT_EQ(probe->number, 2);
}

// The second Destroy has no further effect, and the doomed probe can still be used by another's
// update during its last frame. Afterwards the old handle must read as absent even though a new
// object has been spawned, rather than lead to the newcomer. The user's update then fails and is
// logged, but the probe after it still gets its second update.
TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndHandlesThenReadAsAbsent) {
  const auto doomed = SpawnProbe("Doomed"), user = SpawnProbe("User"), last = SpawnProbe("Last");
  user->onUpdate = [doomed] { ++doomed->number; };
  last->onUpdate = [last] { ++last->number; };
  doomed->object().Destroy();
  doomed->object().Destroy();
  EXPECT_TRUE(doomed);
  Step();
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Doomed destroy"));
  EXPECT_THAT(game().Errors(), IsEmpty());

  Spawn("{name: TakesTheSlot, components: {Probe: {}}}");
  EXPECT_FALSE(doomed);
  Step();
  EXPECT_THAT(game().TakeErrors(), ElementsAre(HasSubstr("Probe: An absent")));
  EXPECT_EQ(last->number, 2);
}

TEST_F(LifeCycle, AComponentGoesAtTheEndOfTheFrameAndItsObjectStays) {
  const auto doomed = SpawnProbe("Box");
  const Ref<Probe> neighbour = doomed->object().AddComponent<Probe>();
  Step();
  Probe::TakeDiary();
  int updates = 0;
  int routineSteps = 0;
  doomed->onUpdate = [&updates] { ++updates; };
  // The lambda is a temporary that is gone after this statement, so the counter is passed as a
  // parameter, which the coroutine keeps, and not captured.
  doomed->StartRoutine([](int& steps) -> Routine {
    for (;;) {
      ++steps;
      co_yield NextFrame();
    }
  }(routineSteps));
  doomed->Destroy();
  doomed->Destroy();
  EXPECT_TRUE(doomed);
  EXPECT_EQ(doomed->object().GetComponent<Probe>(), doomed);

  Step();
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Box destroy"));
  EXPECT_FALSE(doomed);
  Step(2);
  EXPECT_EQ(updates, 1) << "its last frame";
  // One step ran inside StartRoutine and one in the component's last frame.
  EXPECT_EQ(routineSteps, 2);
  EXPECT_EQ(Named("Box")->GetComponent<Probe>(), neighbour);
  EXPECT_THAT(game().Errors(), IsEmpty());
}

// A component that never woke leaves no destroy note, and showing its object later does not wake
// it. A transform cannot be removed from its object, so that call throws.
TEST_F(LifeCycle, AComponentMayGoWithItsObjectOrBeforeItHasWoken) {
  const auto both = SpawnProbe("Both");
  both->Destroy();
  both->object().Destroy();
  const Ref<SceneObject> sleeper = Spawn("{name: Sleeper, active: false, components: {Probe: {}}}");
  sleeper->GetComponent<Probe>()->Destroy();
  Step();
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Both destroy"));
  EXPECT_FALSE(both);
  sleeper->Show();
  Step();
  EXPECT_THAT(Probe::TakeDiary(), IsEmpty()) << "never woken, and gone";
  EXPECT_FALSE(sleeper->GetComponent<Probe>());

  EXPECT_THROW(sleeper->transform().Destroy(), std::logic_error);
  EXPECT_THAT(game().Errors(), IsEmpty());
}

// The waits are set up in a different order from the one expected, so the diary shows the order of
// phases and not that of the calls.
TEST_F(LifeCycle, AFrameRunsItsPhasesInOrder) {
  const auto probe = SpawnProbe();
  const auto noteAfter = [](Ref<Probe> host, auto wait, std::string what) -> Routine {
    co_yield wait;
    host->Note(what);
  };
  SpawnProbe("Unused")->object().Destroy();
  probe->onUpdate = [probe] { probe->Note("update"); };
  probe->StartRoutine(noteAfter(probe, EndOfFrame(), "end of frame"));
  Delay(probe, 0, [probe] { probe->Note("tween"); });
  probe->StartRoutine(noteAfter(probe, NextFrame(), "routine"));
  Step();
  EXPECT_THAT(Probe::TakeDiary(),
              ElementsAre("A update", "A routine", "A tween", "Unused destroy", "A end of frame"));
}

TEST_F(LifeCycle, ALongStallCountsAsAShortFrame) {
  game().Step(30);
  EXPECT_FLOAT_EQ(Time::Now(), Time::kMaxDeltaTime);
}

// The static handle outlives the run, and the pause listener has no owner whose end could remove
// it, so only the restart can clear them. The same first random number shows that the generator
// starts afresh as well.
TEST_F(LifeCycle, NothingOfARunReachesTheNext) {
  static Ref<Probe> slot;
  slot = SpawnProbe();
  Application::onPause.Add(nullptr, [] { FAIL(); });
  Time::SetScale(0);
  const int drawn = Random::Range(0, 1 << 30);

  Restart({});
  game().SetPaused(true);
  EXPECT_FALSE(slot);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Random::Range(0, 1 << 30), drawn);
}

// A listener that throws is logged and does not keep later ones from hearing the event. An empty
// callback does not count as a listener: nothing here removes it, yet none is left at the end.
// RemoveAll(nullptr) takes out those without an owner, and A's goes with A.
TEST_F(LifeCycle, ListenersLeaveWithTheirOwnerOrByMethod) {
  const auto a = SpawnProbe("A"), b = SpawnProbe("B");
  Event<const std::string&> event;
  event.Add(a, &Probe::Note);
  event.Add(nullptr, [] { throw std::runtime_error("faulty listener"); });
  event.Add(b, &Probe::Note);
  event.Add(b, Callback());
  event.Raise("hears");
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A hears", "B hears"));
  EXPECT_THAT(game().TakeErrors(), ElementsAre("faulty listener"));

  event.RemoveAll(nullptr);
  event.Remove(b, &Probe::Note);
  a->object().Destroy();
  Step();
  EXPECT_FALSE(event.HasListeners());
}

// The `<` in `1 < 2` opens no tag and has to stay in both forms.
TEST(Log, ColourTagsBecomeTerminalColours) {
  const char* line = "<color=red>Ads:</color> 1 < 2";
  EXPECT_EQ(Log::ForTerminal(line, true), "\x1b[38;2;255;0;0mAds:\x1b[0m 1 < 2");
  EXPECT_EQ(Log::ForTerminal(line, false), "Ads: 1 < 2");
}

}  // namespace
