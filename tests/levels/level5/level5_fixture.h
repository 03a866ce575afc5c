#pragma once

#include "engine/io/temporary_folder.h"
#include "levels/level5/level5_controller.h"
#include "playtest/playthrough.h"
#include "services/ads/ads_manager.h"
#include "shell/save/local_data_manager.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

// Outlives the game, which saves into it when it quits.
struct SaveFolder {
  TemporaryFolder saves;
};

// The camping level, opened straight into the gameplay scene.
class Level5Test : private SaveFolder, public GameTest {
 protected:
  static constexpr std::array kPanels{"FirstTentPanel", "SecondTentPanel", "ThirdTentPanel"};

  void OpenLevel(std::uint64_t seed = 1, int stars = 0) {
    Restart({.seed = seed, .size = screenSize, .dataFolder = saves.Path()});
    LocalDataManager::Instance().userData._starTotal = stars;
    ASSERT_TRUE(Playtest::Playthrough(player(), {.level = 5}).EnterLevel());
  }

  Vec2 screenSize{1920, 1080};

  static Level5::Level5_Controller& Controller() { return *Level5::Level5_Controller::Ins; }

  // The tent whose panel is open, after waiting for it; -1 when none opens.
  int WaitForPanel(float seconds = 10) {
    int open = -1;
    player().WaitUntil(
        [&] {
          for (int i = 0; i < 3; ++i) {
            if (SceneObject::Find(kPanels[i])) open = i;
          }
          return open >= 0;
        },
        seconds);
    return open;
  }

  // Opens the level and waits until tent `tent` is being built, finishing the others first.
  void OpenAt(int tent, std::uint64_t seed = 1, int stars = 0) {
    OpenLevel(seed, stars);
    for (int picked = WaitForPanel(); picked != tent; picked = WaitForPanel()) {
      ASSERT_GE(picked, 0);
      Controller().ShowTent(picked, 0);
      Wait(0.1f);
    }
  }

  static Ref<SceneObject> Shown(std::string_view name) { return SceneObject::Find(name); }
  static Vec2 Where(std::string_view name) { return Vec2(PositionOf(Named(name))); }
  static bool BannerShown() { return ORU::Ads::AdsManager::Instance().IsShowingBanner(); }
  static int Stars() { return LocalDataManager::Instance().userData._starTotal; }
};
