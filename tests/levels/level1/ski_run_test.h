#pragma once

#include "engine/data/scenes.h"
#include "levels/level1/level1_controller.h"
#include "levels/level1/spawn_manager.h"
#include "shell/save/local_data_manager.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

// The gameplay scene with the skiing level in it, at its skis choice.
class SkiRunTest : public GameTest {
 protected:
  SkiRunTest() { OpenLevel(); }

  // Through the first scene, whose managers stay, straight into the level.
  void OpenLevel() {
    game().Launch();
    player().WaitUntil([] { return Scenes::ActiveName() == SceneNames::kIntro; });
    LocalDataManager::Instance().userData._chosenLevel = 1;
    game().Open(SceneNames::kGameplay);
  }

  static Level1::Level1_Controller& Level() { return *Level1::Level1_Controller::Ins; }

  // Starts the run with nothing coming down the slope, so that the test alone decides what the
  // skier meets.
  void StartQuietRun() {
    Level().ShowGameplayPanel();
    Step();
    ParticleRunning::SpawnManager::Ins->SetIsDone(true);
  }

  static float Speed() { return Level().SpeedForce(); }
};
