#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "shell/kit/tutorial_drivers.h"

// The third tent's pump: each tap blows the tent up by one picture.
namespace Level5::ThirdTent::Step0 {

class Step0Controller : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Start() override;

 private:
  void OnPointerClickPump();
  void ChangeTentStatus();
  int PictureCount() const { return static_cast<int>(_tentStatusSprite.size()); }

  Ref<SceneObject> _tentPart;
  Ref<SceneObject> _tent;
  Ref<SceneObject> _pump;
  std::vector<Sprite> _tentStatusSprite;
  Ref<PointToObjectTurtorial> _turtorial;
  Ref<ParticleSystem> _itemGlowingVFX;
  Vec3 _pumpDefaultPos{};
  bool _allowClick = false;
  int _clickCount = 0;
};

// The pump's handle.
class Pump : public Component {
 protected:
  void Start() override;

 private:
  Ref<EventTrigger> eventTrigger;
};

}  // namespace Level5::ThirdTent::Step0
