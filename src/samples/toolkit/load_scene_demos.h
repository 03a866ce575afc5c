#pragma once

#include "toolkit/common/load_scene_manager.h"

namespace ORU::Common {

// A plain transition: a panel with the scene's name, which fades away.
class AnimLoadSceneDemo : public AnimLoadSceneBase {
 public:
  void Describe(Fields& fields) override;
  void Default() override { _panelCanvas->object().Hide(); }
  void StartLoad(const std::string& sceneName) override;
  void EndLoad(const std::string& sceneName, Callback onComplete) override;

 private:
  void FadeAway(Callback onComplete);

  Ref<CanvasGroup> _panelCanvas;
  Ref<Text> _sceneText;
};

// Loads a scene when the L key is pressed.
class LoadSceneDemo : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("sceneName", _sceneName); }

 protected:
  void Update() override;

 private:
  std::string _sceneName;
};

}  // namespace ORU::Common
