#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "shell/kit/tutorial_drivers.h"

// The first tent's rope: pulled high enough, it raises the tent.
namespace Level5::FirstTent::Step0 {

class Step0Controller : public Component {
 public:
  // The handle's height that a pull must reach.
  static constexpr float kPullHeight = 500;

  void Describe(Fields& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnDragHang(const PointerEvent& eventData);
  void OnPointerUpHang(const PointerEvent& eventData);
  void ChangeTentStatus(int i);
  void ShowTentStatus(int i);

  Ref<SceneObject> _tentPart;
  Ref<SceneObject> _tent;
  Ref<SceneObject> _hang;
  std::vector<Sprite> _tentStatusSprite;
  Ref<DragDropTurtorial> _turtorial;
  Ref<ParticleSystem> _itemSparkleVFX;
  Vec3 screenPoint{};
  Vec3 _hangDefaultPos{};
  Vec3 curScreenPoint{};
  bool _allowDrag = false;
};

// The rope's handle.
class Hang : public Component {
 protected:
  void Start() override;

 private:
  Ref<EventTrigger> eventTrigger;
};

// Stretches between the ground and the handle.
class Rope : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("_hang", _hang); }

 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<SceneObject> _hang;
  Vec2 _rectTransform{};
  float _hangDefaultPosY = 0;
};

}  // namespace Level5::FirstTent::Step0
