/*
 * Declares the pieces of the wood step: poles that report being dragged, a frame that reports
 * drops, and a controller that answers both. A pole keeps its own home position and placed mark,
 * while the controller decides when to set that mark or send the pole back.
 */
#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"

// The second tent's poles, dragged onto its frame in any order.
namespace Level5::SecondTent::Step0 {

class Step0Controller : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void Start() override;
  // Read afresh each frame, because DragWood places the pole from this stored point and does not
  // ask for the pointer itself.
  void Update() override { curScreenPoint = {Input::PointerPosition(), 0}; }

 private:
  void DragWood(Ref<SceneObject> wood);
  void EndDragWood(Ref<SceneObject> wood);
  void DropWood(const PointerEvent& eventData);
  void CheckAllWoodInRightPos();

  Ref<SceneObject> _woodDrop;
  // The poles as they look on the frame, indexed by Wood::Id().
  std::vector<Ref<SceneObject>> _woodList;
  Ref<ParticleSystem> _startVFX;
  Vec3 curScreenPoint{};
};

// A pole on the ground.
class Wood : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("_id", _id); }

  void ResetPos();
  void AllowDrag(bool allow);
  int Id() const { return _id; }
  bool IsInRightPos() const { return _isInRightPos; }
  void SetIsInRightPos(bool placed) { _isInRightPos = placed; }

 protected:
  // Fetched in Awake because AllowDrag dereferences it without a check.
  void Awake() override { _canvasGroup = GetComponent<CanvasGroup>(); }
  void Start() override;

 private:
  int _id = 0;
  Ref<CanvasGroup> _canvasGroup;
  Vec3 _defaultPos{};
  // Once true, it stops the drag handlers and ResetPos.
  bool _isInRightPos = false;
  Ref<EventTrigger> eventTrigger;
};

// The frame that takes the poles.
class WoodDrop : public Component, public DropHandler {
 public:
  void OnDrop(const PointerEvent& eventData) override;
};

}  // namespace Level5::SecondTent::Step0
