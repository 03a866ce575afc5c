#pragma once

#include <vector>

#include "engine/prelude.h"

// The second tent's tape: pulled across the poles five times, it binds them.
namespace Level5::SecondTent::Step1 {

class Step1Controller : public Component {
 public:
  static constexpr int kPulls = 5;
  static constexpr float kPullRatioNeeded = 0.9f;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowWood();
  // How far the tape is pulled, from 0 at its rest to 1 at the far end.
  float PullRatio(const SceneObject& tape) const;
  bool IsWithinPull(float anchoredX) const;
  void SetMaskWidth(float width);
  void OnDragTape(Ref<SceneObject> tape);
  void OnPointerUpTape(Ref<SceneObject> tape);
  void ChangeTapeImage(int pullsBefore);
  void CloseTape(Ref<SceneObject> tape);
  void ShowNextStep();

  Ref<SceneObject> _container;
  Ref<SceneObject> _woodPos;
  Ref<Image> _tapeImage;
  std::vector<Sprite> _tapeChangedSpriteList;
  Ref<SceneObject> _mask;
  Ref<SceneObject> _leftPos;
  Ref<SceneObject> _rightPos;
  Ref<SceneObject> _outsidePos;
  Ref<SceneObject> _woodPosNextStep;
  Vec3 screenPoint{};
  Vec3 curScreenPoint{};
  bool _allowDrag = false;
  int _dragTapeCount = 0;
};

// The roll of tape.
class Tape : public Component {
 protected:
  void Start() override;

 private:
  Ref<EventTrigger> eventTrigger;
};

}  // namespace Level5::SecondTent::Step1
