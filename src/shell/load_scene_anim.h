#pragma once

#include "engine/prelude.h"
#include "toolkit/common/anim_load_scene_base.h"

// The loading curtain: covers the screen during a scene change, and fades a second after it.
class LoadSceneAnim : public ORU::Common::AnimLoadSceneBase {
 public:
  void Describe(Fields& fields) override;

  void Default() override;
  void StartLoad(const std::string& sceneName) override;
  void EndLoad(const std::string& sceneName, Callback onComplete) override;

 private:
  void FadeAway(Callback onComplete);

  Ref<CanvasGroup> _panelCanvas;
  Ref<SceneObject> _panelContent;
};
