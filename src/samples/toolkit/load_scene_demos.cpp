/*
 * Covers a scene change with a panel that shows the scene's name, then fades it out and reports
 * completion. StartLoad puts the panel up; EndLoad begins the hold, the fade and the final
 * callback. A second component requests a load by key.
 */
#include "samples/toolkit/load_scene_demos.h"

#include "toolkit/common/motion_manager.h"

namespace ORU::Common {
namespace {

constexpr float kHoldTime = 1;
constexpr float kFadeTime = 0.5f;

}  // namespace

void AnimLoadSceneDemo::Describe(Fields& fields) {
  fields.Required("panelCanvas", _panelCanvas);
  fields.Required("sceneText", _sceneText);
  // Lets a scene show this transition while the loader's settings name another.
  fields.Action("Preview", [this] {
    // Runs both halves with the current scene's name, so the transition plays without a load and
    // with no callback to run.
    StartLoad(LoadSceneManager::CurrentScene());
    EndLoad(LoadSceneManager::CurrentScene(), nullptr);
  });
}

void AnimLoadSceneDemo::StartLoad(const std::string& sceneName) {
  _panelCanvas->object().Show();
  _sceneText->SetText(sceneName);
  // An earlier fade left the alpha at 0, so showing the object alone would not bring the panel
  // back.
  _panelCanvas->SetAlpha(1);
}

void AnimLoadSceneDemo::EndLoad(const std::string& /*sceneName*/, Callback onComplete) {
  // The lambda copies the callback, because the parameter is gone when the delay ends.
  MotionManager::Instance().TweenDelay(kHoldTime,
                                       WhileAlive(this, [=, this] { FadeAway(onComplete); }));
}

void AnimLoadSceneDemo::FadeAway(Callback onComplete) {
  MotionManager::Instance()
      .TweenChangeAlphaCanvasGroup(_panelCanvas, 1.0f, 0.0f, kFadeTime)
      .OnComplete(this, [this, onComplete = std::move(onComplete)] {
        // The panel is hidden before the callback runs, about 1.5 seconds after EndLoad.
        Default();
        CallIfSet(onComplete);
      });
}

void LoadSceneDemo::Update() {
  if (Input::KeyWentDown('L')) LoadSceneManager::LoadScene(_sceneName);
}

}  // namespace ORU::Common
