/*
 * Shows the loading curtain at full strength, then holds it, fades it and hides it once the load
 * has ended. The steps are chained by callbacks: EndLoad's delay leads to FadeAway, whose tween
 * ends in Default.
 */
#include "shell/load_scene_anim.h"

#include "toolkit/common/motion_manager.h"

using ORU::Common::MotionManager;

namespace {

constexpr float kHoldSeconds = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void LoadSceneAnim::Describe(Fields& fields) {
  fields.Required("_panelCanvas", _panelCanvas);
  fields.Required("_panelContent", _panelContent);
}

void LoadSceneAnim::Default() { _panelCanvas->object().Hide(); }

void LoadSceneAnim::StartLoad(const std::string&) {
  _panelCanvas->object().Show();
  // The fade leaves the alpha at 0, so showing the object again is not enough.
  _panelCanvas->SetAlpha(1);
  _panelContent->Show();
}

void LoadSceneAnim::EndLoad(const std::string&, Callback onComplete) {
  MotionManager::Instance().TweenDelay(kHoldSeconds, [this, onComplete] { FadeAway(onComplete); });
}

void LoadSceneAnim::FadeAway(Callback onComplete) {
  _panelContent->Hide();
  MotionManager::Instance()
      .TweenChangeAlphaCanvasGroup(_panelCanvas, 1, 0, kFadeSeconds)
      .OnComplete(this, [this, onComplete] {
        Default();
        CallIfSet(onComplete);
      });
}
