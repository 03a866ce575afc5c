#pragma once

#include <vector>

#include "engine/animation/clip_animation.h"
#include "engine/particles/particle_system.h"
#include "engine/prelude.h"

// The first tent's pegs: four of them, each driven in with three taps.
namespace Level5::FirstTent::Step1 {

class Step1Controller : public Component {
 public:
  static inline Ref<Step1Controller> Ins;
  static constexpr int kPegCount = 4;

  void Describe(Fields& fields) override;

  // Shows peg `index`, or ends the step after the last one.
  void ShowStep(int index);

 protected:
  void Awake() override { TakeSlot(Ins); }
  void Start() override;

 private:
  void ShowFirstPeg();
  void ShowNextPeg(int index);
  void EndPegs();
  // The first loose nail flies into the peg's frame and is used up.
  void FlyNailTo(int index);
  void PopUpContainer(int index);

  Ref<SceneObject> _container;
  std::vector<Ref<SceneObject>> _stepList;
  std::vector<Ref<SceneObject>> _nailList;
  std::vector<Ref<SceneObject>> _spawnStepPosList;
  Ref<SceneObject> _hammer;
  Ref<SceneObject> _stepContainer;
  Ref<SceneObject> _outsidePosLeft;
  Ref<SceneObject> _outsidePosRight;
};

// One peg, with its nail and its hammer.
class Step : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetHammer();
  void HideHammer();

 protected:
  void Start() override;

 private:
  void IdleHint();
  void TaskOnTap();
  void Strike();
  bool HammerShown() const { return _hammer && _hammer->IsActiveInHierarchy(); }

  int _index = 0;
  Ref<SceneObject> _nail;
  Ref<SceneObject> _hammer;
  Ref<ParticleSystem> _hammerSmashVFX;
  Ref<Button> _tappingZone;
  bool _isLeft = false;
  float _tapCount = 0;
  bool _stopSpam = false;
};

}  // namespace Level5::FirstTent::Step1
