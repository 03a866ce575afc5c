/*
 * Checks the timed cutting phase: when the spawners come and go, how the timer and its bar move,
 * what counts as a cut, what cuts pay and how far the throws fly. The tests get there through
 * StartTimedPhase, then advance simulated time with Wait or Step and read the controller's timer
 * and slash count or the targets' positions. Many checks come in pairs, just before and just after
 * a due moment, so a changed duration in the level shows up here.
 */
#include <map>
#include "campfire_fixture.h"

#include "engine/physics/rigidbody.h"

namespace {

using Level6SlashingPhase = CampfireTest;

TEST_F(Level6SlashingPhase, TheTutorialWoodIsCutOnlyOnceItHasRisen) {
  Wait(1.5f);
  Swipe(PositionOf(Named("TutorialWood")), 3);
  Wait(3);
  EXPECT_TRUE(IsShown("TutorialWood"));
  EXPECT_FALSE(IsShown("DownSpawner"));

  // The tutorial's wood must be gone by now and must not have added to the count.
  StartTimedPhase();
  EXPECT_FALSE(IsShown("TutorialWood"));
  EXPECT_EQ(controller->SlashCount(), 0);
}

TEST_F(Level6SlashingPhase, TheSideSpawnersTakeOverAtFiftyFiveSeconds) {
  StartTimedPhase();
  EXPECT_EQ(controller->Timer(), 60);
  // The timer drops by one a second: at 4.9 s it has not reached 55, at 5.1 s it has.
  Wait(4.9f);
  EXPECT_FALSE(IsShown("LeftSpawner"));
  Wait(0.2f);
  EXPECT_EQ(controller->Timer(), 55);
  EXPECT_TRUE(IsShown("LeftSpawner"));
  EXPECT_TRUE(IsShown("RightSpawner"));
  EXPECT_TRUE(IsShown("DownSpawner"));
  // The lower spawner overlaps the side ones: still shown at 5.1 s, hidden by 10.1 s.
  Wait(5);
  EXPECT_FALSE(IsShown("DownSpawner"));
}

TEST_F(Level6SlashingPhase, TimeRewardsAreCappedAndTheBarFollowsTheTimer) {
  StartTimedPhase();
  const auto bar = Named("Mask")->GetComponent<RectTransform>();
  const float full = bar->SizeDelta().y;
  // Just past the eighth tick, so 60 - 8 = 52 and the bar stands at 52/60 of its full height.
  Wait(8.05f);
  ASSERT_EQ(controller->Timer(), 52);
  EXPECT_FLOAT_EQ(bar->SizeDelta().y, full * 52 / 60);
  // 52 + 10 would be 62, which is capped at 60.
  controller->IncreaseTimer(10);
  EXPECT_EQ(controller->Timer(), 60);
  EXPECT_FLOAT_EQ(bar->SizeDelta().y, full);

  // Runs the timer out from 60; a reward that comes after zero must not revive it.
  Wait(61);
  EXPECT_EQ(controller->Timer(), 0);
  controller->IncreaseTimer(10);
  EXPECT_EQ(controller->Timer(), 0);
  EXPECT_FLOAT_EQ(bar->SizeDelta().y, 0);
}

TEST_F(Level6SlashingPhase, OnlyAMovingPressCutsAndEachFlightIsCutOnce) {
  StartTimedPhase();
  // An uncut wood that will be well in view for a moment.
  const auto woodInView = []() -> Ref<SceneObject> {
    for (const char* spawner : {"DownSpawner", "LeftSpawner", "RightSpawner"}) {
      for (const auto& target : Named(spawner)->Children()) {
        // A cut switches off the first child, so an active one means the wood is still whole;
        // targets with a nest are left out.
        const bool isWood = !target->FindInside("Nest") && target->Child(0)->IsActive();
        const float rising = target->GetComponent<Rigidbody2D>()->velocity.y;
        if (target->IsActiveInHierarchy() && isWood && PositionOf(target).y > -3 && rising > 2) {
          return target;
        }
      }
    }
    return nullptr;
  };
  Ref<SceneObject> wood;
  // The predicate stores what it finds, so the wood that ended the wait is the one used below.
  ASSERT_TRUE(player().WaitUntil([&] { return (wood = woodInView()) != nullptr; }, 20));

  // A press held still on the wood must not cut it.
  player().Press(PositionOf(wood));
  Wait(0.1f);
  player().Release();
  EXPECT_TRUE(wood->Child(0)->IsActive());
  EXPECT_EQ(controller->SlashCount(), 0);

  // Aims 0.04 s ahead along the flight, since the wood moves on while the swipe is made: rising at
  // 5 units a second, it is met 0.2 units higher.
  Swipe(Vec2(PositionOf(wood)) + wood->GetComponent<Rigidbody2D>()->velocity * 0.04f);
  EXPECT_FALSE(wood->Child(0)->IsActive());
  EXPECT_EQ(controller->SlashCount(), 1);
  Swipe(PositionOf(wood));
  EXPECT_EQ(controller->SlashCount(), 1);
}

TEST_F(Level6SlashingPhase, EveryTwentiethCutPaysAStarOnItsArrival) {
  StartTimedPhase();
  const int before = Stars();
  // Nineteen calls with the flag alternating; the 1.2 s wait is longer than the star's way takes,
  // so one paid too early would show.
  for (int i = 0; i < 19; ++i) controller->SlashCombo({0, 0, 0}, i % 2 == 0);
  Wait(1.2f);
  EXPECT_EQ(Stars(), before);
  controller->SlashCombo({0, 0, 0}, false);
  // The star is counted between 0.9 s and 1.1 s after the twentieth cut, not at the cut itself.
  Wait(0.9f);
  EXPECT_EQ(Stars(), before);
  Wait(0.2f);
  EXPECT_EQ(Stars(), before + 1);
}

}  // namespace

namespace {

// The stage is always wholly in view, whatever the screen's shape.
TEST_F(Level6SlashingPhase, EveryThrowFliesWellWithinTheStage) {
  StartTimedPhase();
  std::map<const SceneObject*, float> highest;
  float lowestPeak = 100;
  float highestPeak = -100;
  float widest = 0;
  for (float time = 0; time < 62; time += Playtest::HeadlessGame::kFrameSeconds) {
    Step();
    for (const char* spawner : {"DownSpawner", "LeftSpawner", "RightSpawner"}) {
      for (const auto& target : Named(spawner)->Children()) {
        if (!target->IsActiveInHierarchy()) continue;
        const Vec2 at = PositionOf(target);
        const float vy = target->GetComponent<Rigidbody2D>()->velocity.y;
        // Sideways distance counts only from y = -5.4 upwards; what lies lower is ignored.
        if (at.y > -5.4f) widest = std::max(widest, std::abs(at.x));
        // A small downward speed marks a target that has just passed its peak, so its height now
        // stands for the peak.
        if (vy < 0 && vy > -0.2f) {
          lowestPeak = std::min(lowestPeak, at.y);
          highestPeak = std::max(highestPeak, at.y);
        }
      }
    }
  }
  EXPECT_LT(widest, 8.6f);
  EXPECT_LT(highestPeak, 4.2f);
  EXPECT_GT(lowestPeak, -1.5f);
}

}  // namespace
