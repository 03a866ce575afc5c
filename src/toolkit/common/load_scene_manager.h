#pragma once

#include <string>

#include "engine/prelude.h"
#include "toolkit/common/anim_load_scene_base.h"

namespace ORU::Common {

class LoadSceneSettings {
 public:
  static constexpr const char* kResourceName = "Load scene settings";

  // Without the asset: settings with no transition, after an error.
  static const LoadSceneSettings& Instance();
  static void Setup();

  void Describe(Fields& fields);
  const std::string& Layer() const { return _layer; }
  int OrderInLayer() const { return _orderInLayer; }
  const Template& LoadAnim() const { return _loadAnim; }

 private:
  std::string _layer;
  int _orderInLayer = 0;
  Template _loadAnim;
};

// Changes scenes behind a transition. It lives under the persistent host.
class LoadSceneManager : public Component {
 public:
  static constexpr const char* kResourceName = "Load scene canvas";

  // In the order in which a load raises them. `OnLoadingScene` comes when it is more than half
  // done, `OnSceneReady` when the transition has uncovered the new scene.
  static inline StaticEvent<> BeforeExitScene;
  static inline StaticEvent<> OnLoadingScene;
  static inline StaticEvent<const std::string&> OnLoadSceneDone;
  static inline StaticEvent<const std::string&> OnSceneReady;

  // `onDone` is called when the new scene is there, still covered. Without a transition the scene
  // changes in plain view.
  static void LoadScene(const std::string& sceneName, Callback onDone = {});
  static void Setup();
  static const std::string& CurrentScene();
  // The scene that was active when the latest load started.
  static std::string LastScene() { return _instance ? _instance->_lastScene : ""; }
  static void FreeRAM();

 private:
  Routine Load(std::string sceneName, Callback onDone);

  static inline Ref<LoadSceneManager> _instance;
  Ref<AnimLoadSceneBase> _transition;
  std::string _lastScene;
};

}  // namespace ORU::Common
