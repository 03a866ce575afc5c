/*
 * Loads scenes through the loader and records its announcements in one list, so that their order
 * can be compared. The fixture first reaches the intro, then subscribes; the tests load from
 * there. The scene's readiness is announced well after the load is done, so it is checked
 * separately.
 */
#include "toolkit/common/load_scene_manager.h"

#include "engine/data/scenes.h"
#include "shell/save/local_data_manager.h"
#include "support/game_test.h"

namespace {

using ORU::Common::LoadSceneManager;
using testing::ElementsAre;

class SceneLoader : public GameTest {
 protected:
  SceneLoader() {
    game().Launch();
    player().WaitUntil([] { return Scenes::ActiveName() == "Intro"; }, 1);
    LocalDataManager::Instance().userData._chosenLevel = 1;  // so that the gameplay scene stays
    LoadSceneManager::BeforeExitScene.Add(nullptr, [this] { _heard.emplace_back("before exit"); });
    LoadSceneManager::OnLoadingScene.Add(nullptr, [this] { _heard.emplace_back("half way"); });
    // The two later events carry the scene's name, which goes into the record to show which scene
    // was meant.
    LoadSceneManager::OnLoadSceneDone.Add(
        nullptr, [this](const std::string& scene) { _heard.push_back("loaded " + scene); });
    LoadSceneManager::OnSceneReady.Add(
        nullptr, [this](const std::string& scene) { _heard.push_back("ready " + scene); });
  }

  std::vector<std::string> _heard;
};

TEST_F(SceneLoader, AnnouncesEachStepOfALoadInOrderAndUncoversOnlyAtTheEnd) {
  LoadSceneManager::LoadScene("Gameplay",
                              [this] { _heard.push_back("done " + Scenes::ActiveName()); });
  // Stopping at the fourth entry shows that "ready" had not come by the time the caller's callback
  // ran.
  ASSERT_TRUE(player().WaitUntil([this] { return _heard.size() >= 4; }, 3));
  EXPECT_THAT(std::exchange(_heard, {}),
              ElementsAre("before exit", "half way", "loaded Gameplay", "done Gameplay"));
  EXPECT_EQ(LoadSceneManager::LastScene(), "Intro");
  Wait(1.6f);
  EXPECT_THAT(std::exchange(_heard, {}), ElementsAre("ready Gameplay"));

  // The same scene again.
  LoadSceneManager::LoadScene("Gameplay");
  Wait(2);
  // Loading the active scene again still counts as leaving it, so the last scene and the new one
  // have the same name.
  EXPECT_EQ(LoadSceneManager::LastScene(), "Gameplay");
  EXPECT_THAT(_heard, ElementsAre("before exit", "half way", "loaded Gameplay", "ready Gameplay"));
  // The canvas outlives the load, so it must have been given the new scene's camera.
  EXPECT_EQ(Named("Load scene canvas")->GetComponent<Canvas>()->WorldCamera(), Camera::Main());
}

}  // namespace
