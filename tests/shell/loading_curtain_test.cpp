/*
 * Tests the curtain between scenes by calling StartLoad and EndLoad directly, without loading a
 * scene. StartLoad covers at once; EndLoad starts a countdown in game time, at whose end the
 * curtain goes and the callback runs.
 */
#include "shell/load_scene_anim.h"

#include "support/game_test.h"

namespace {

class LoadingCurtain : public GameTest {
 protected:
  LoadingCurtain() { _curtain->Default(); }
  ~LoadingCurtain() override { Time::SetScale(1); }

  bool IsCovering() const { return Named("Panel")->IsActive(); }

  Ref<LoadSceneAnim> _curtain =
      *Spawn("{template: templates/loading_curtain}")->GetComponent<LoadSceneAnim>();
};

TEST_F(LoadingCurtain, UncoversTheNewSceneOneAndAHalfSecondsAfterItsLoad) {
  EXPECT_FALSE(IsCovering());
  _curtain->StartLoad("Gameplay");
  EXPECT_TRUE(IsCovering());
  EXPECT_EQ(Named<CanvasGroup>("Panel")->Alpha(), 1);

  bool isReady = false;
  _curtain->EndLoad("Gameplay", [&isReady] { isReady = true; });
  Wait(1.05f);
  EXPECT_FALSE(Named("Content")->IsActive()) << "the content goes as the fade begins";
  EXPECT_TRUE(IsCovering());
  // Reaches 1.45 s, just short of the 1.5 s; the next 0.1 s crosses it.
  Wait(0.4f);
  EXPECT_FALSE(isReady);
  Wait(0.1f);
  EXPECT_TRUE(isReady);
  EXPECT_FALSE(IsCovering());
}

TEST_F(LoadingCurtain, StaysUpWhileGameTimeStandsStill) {
  _curtain->StartLoad("Intro");
  bool isReady = false;
  _curtain->EndLoad("Intro", [&isReady] { isReady = true; });
  Time::SetScale(0);
  Wait(5);
  EXPECT_TRUE(IsCovering());
  Time::SetScale(1);
  // The 5 s at scale 0 counted for nothing, so the full 1.5 s still has to pass here.
  Wait(1.6f);
  EXPECT_TRUE(isReady);
}

}  // namespace
