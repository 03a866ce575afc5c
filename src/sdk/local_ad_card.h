#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Sdk {

// A full-screen advert of the local ad network. It holds the game's time and sound, as an advert in
// front of the app would, and can be closed once its close button has filled up.
class LocalAdCard : public Engine::Component {
 public:
  void Describe(Engine::Fields& fields) override;
  void Open(bool isRewarded, Engine::Callback onWatched, Engine::Callback onClosed);

 private:
  Engine::Routine Watch(float seconds, Engine::Callback onWatched);

  std::vector<Engine::Sprite> _pictures;
  Engine::Ref<Engine::Image> _picture;
  Engine::Ref<Engine::SceneObject> _present;
  Engine::Ref<Engine::Image> _closeFill;
  Engine::Ref<Engine::Button> _closeButton;
  float _seconds = 0;
  float _rewardedSeconds = 0;
};

}  // namespace Sdk
