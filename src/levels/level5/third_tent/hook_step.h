#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"

// The third tent's hooks: the right one, then the left one, hung on their nails.
namespace Level5::ThirdTent::Step2 {

class Step2Controller : public Component {
 public:
  static inline Ref<Step2Controller> Ins;

  void Describe(Fields& fields) override;

  void ShowRightSide();
  void ShowLeftSide();

  int TentIndex() const { return _tentIndex; }
  int ChosenSkinId() const { return _chosenSkinId; }
  void SetChosenSkinId(int skin) { _chosenSkinId = skin; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ZoomTo(float anchoredX);
  void ShowChosenSkin();

  Ref<SceneObject> _thirdTentPanel;
  // The tent being hooked down, dressed in the skin the child just chose.
  Ref<Image> _dome;
  Ref<SceneObject> _rightSide;
  Ref<SceneObject> _leftSide;
  int _tentIndex = -1;
  int _chosenSkinId = -1;
};

// One side of the tent: a hook on a rope, and a nail to hang it on.
class TentSide : public Component {
 public:
  void Describe(Fields& fields) override;

  void AllowSideDrag(bool allowed);
  void OnDragHang(Ref<SceneObject> hang);
  void OnEndDragHang(Ref<SceneObject> hang);
  void OnDropHang(const PointerEvent& eventData);

 protected:
  void Awake() override { _canvasGroup = GetComponent<CanvasGroup>(); }
  void Start() override;
  void Update() override;

 private:
  void Hung();
  void BounceHome(Ref<SceneObject> hang);

  Ref<SceneObject> _sidePos;
  Ref<SceneObject> _hang;
  Ref<SceneObject> _dropPos;
  Ref<SceneObject> _container;
  Ref<SceneObject> _hangResetPos;
  std::string _sideName;
  Ref<ParticleSystem> _starVFX;
  Vec3 screenPoint{};
  Vec3 curScreenPoint{};
  Ref<CanvasGroup> _canvasGroup;
  bool _allowDrag = false;
};

// A hook.
class Hang : public Component {
 public:
  void AllowDrag(bool allow);
  bool IsInRightPos() const { return _isInRightPos; }
  void SetIsInRightPos(bool hung) { _isInRightPos = hung; }

 protected:
  void Start() override;

 private:
  Ref<EventTrigger> eventTrigger;
  Ref<CanvasGroup> _canvasGroup;
  bool _isInRightPos = false;
};

// Where a hook is hung.
class Nail : public Component, public DropHandler {
 public:
  void OnDrop(const PointerEvent& eventData) override;
};

// Runs from its fixed end to the hook.
class Rope : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("_hangConnectPos", _hangConnectPos); }

 protected:
  void FixedUpdate() override;

 private:
  Ref<SceneObject> _hangConnectPos;
};

}  // namespace Level5::ThirdTent::Step2
