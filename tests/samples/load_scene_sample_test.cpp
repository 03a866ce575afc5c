/*
 * Checks the scene loader's curtain: a preview that shows the scene's name and fades, and a real
 * reload started by a key. The reload must report first that the scene is loaded, still under the
 * curtain, and later that it is ready.
 */
#include "engine/data/scenes.h"
#include "support/game_test.h"
#include "toolkit/common/load_scene_manager.h"

namespace {

using ORU::Common::LoadSceneManager;

class LoadSceneSample : public GameTest {
 protected:
  LoadSceneSample() { game().Open("samples/load_scene"); }
};

TEST_F(LoadSceneSample, ThePlainTransitionShowsTheSceneAndFadesAway) {
  ASSERT_TRUE(player().TapOn(Named("PreviewButton")));
  ASSERT_TRUE(Named("Panel")->IsActiveInHierarchy());
  EXPECT_EQ(Named<Text>("SceneName")->GetText(), "samples/load_scene");
  Wait(2);
  EXPECT_FALSE(Named("Panel")->IsActiveInHierarchy());
}

TEST_F(LoadSceneSample, LLoadsTheSceneAgainBehindTheCurtain) {
  std::vector<std::string> heard;
  LoadSceneManager::OnLoadSceneDone.Add(nullptr, [&](const std::string& scene) {
    // Notes whether the curtain was up at that moment, which could not be told after the wait.
    heard.push_back("done " + scene +
                    (Named("LoadingCurtain")->IsActiveInHierarchy() ? " covered" : ""));
  });
  LoadSceneManager::OnSceneReady.Add(
      nullptr, [&](const std::string& scene) { heard.push_back("ready " + scene); });
  // Kept to prove the reload: the reference turns false when its object is destroyed, while the
  // name finds a new one.
  const Ref<SceneObject> before = Named("PreviewButton");
  player().PressKey('L');
  Wait(5);
  EXPECT_THAT(heard,
              testing::ElementsAre("done samples/load_scene covered", "ready samples/load_scene"));
  EXPECT_FALSE(before);
  EXPECT_TRUE(Named("PreviewButton"));
}

}  // namespace
