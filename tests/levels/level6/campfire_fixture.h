#pragma once

#include "levels/level6/level6_controller.h"
#include "support/game_test.h"

// The campfire level in the gameplay scene, with a finger to play it.
class CampfireTest : public GameTest {
 protected:
  void SetUp() override;

  static int Stars();
  static bool IsShown(std::string_view name) { return Named(name)->IsActiveInHierarchy(); }
  // Waits at most that long.
  bool WaitFor(std::string_view name, float seconds = 10);

  // A quick stroke from left to right through a world point.
  void Swipe(Vec2 through, float halfLength = 2.6f);
  // Cuts the tutorial wood and waits for the timer's first second to begin.
  void StartTimedPhase();
  // Leaves the last wood alone and waits for the fire stick to be ready.
  void ReachFireStick();

  Ref<Level6::Level6_Controller> controller;
};
