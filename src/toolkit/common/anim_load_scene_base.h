#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/component.h"

// A transition that needs to know nothing of the scene.
class ILoadScene {
 public:
  virtual ~ILoadScene() = default;
  virtual void Default() = 0;
  virtual void StartLoad() = 0;
  virtual void EndLoad() = 0;
};

namespace ORU::Common {

// What covers the screen while the scene loader changes scenes.
class AnimLoadSceneBase : public Engine::Component {
 public:
  // Goes to the resting, hidden state.
  virtual void Default() = 0;
  // Covers the screen; loading has not begun yet.
  virtual void StartLoad(const std::string& sceneName) = 0;
  // Uncovers the new scene, then calls back.
  virtual void EndLoad(const std::string& sceneName, Engine::Callback onComplete) = 0;
};

}  // namespace ORU::Common
