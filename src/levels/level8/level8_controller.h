#pragma once

#include <array>
#include <memory>

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "levels/level8/make_snow_bigger.h"
#include "levels/level8/snow_man.h"
#include "levels/level8/snow_man_body_part.h"
#include "levels/level8/snow_man_so.h"
#include "shell/character.h"
#include "shell/kit/accept_button.h"
#include "toolkit/uiextend/scroll_infinity.h"

namespace Level8 {

// The snowman level: two snowballs are rolled bigger, then the snowman is dressed in seven steps,
// one strip of parts each, and the friends run in to cheer.
class Level8_Controller : public Component {
 public:
  static inline Ref<Level8_Controller> Ins;

  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

  // Advances the dressing: called by each kept base part, then by the confirm button.
  void ChangeState();
  // A snowball is finished.
  void MakeSnowBallBigger();
  // Shows the dragged part on the snowman.
  void IdleAnimationPart(SnowManBodyPart& bodyPart);
  // Gives every item of the seven strips its part, price and lock.
  void SetupScrollInfinityList();

  void OnMakeSnowBallBigger() { onMakeSnowBallBigger.Raise(); }
  void OnIdleAnimationPart(SnowManBodyPart& bodyPart) { onDragBodyPart.Raise(bodyPart); }
  void OnPickPart() { onPickPart.Raise(); }

  Event<> onMakeSnowBallBigger;
  Event<SnowManBodyPart&> onDragBodyPart;
  Event<> onPickPart;

 protected:
  void Awake() override { Ins = this; }
  void Start() override;

 private:
  static constexpr int kStepCount = 7;

  void Setup();
  void ChangeToAnotherScrollInfinity();
  void ConfirmStep();
  void MoveSnowManToZoomPos(bool isZoom);
  void PickPart();
  void CharacterFunnyAfterChooseItem();
  void CelebrateSnowMan();
  void MoveSpinningWoodTurtorial();
  void SweepHint();
  std::array<Ref<ORU::UIExtend::ScrollInfinity>, kStepCount> Strips() const;

  Ref<Character> _character;
  Ref<SceneObject> _snowManPanel;
  Ref<SceneObject> _makeSnowBiggerPanel;
  Ref<MakeSnowBigger> _snowBall0;
  Ref<MakeSnowBigger> _snowBall1;
  Ref<SceneObject> _outSidePoint;
  std::shared_ptr<const SnowManSO> _snowManSO;
  Ref<SnowMan> _snowMan;
  Ref<SceneObject> _zoomPos;
  Ref<ORU::UIExtend::ScrollInfinity> _bodyPartScrollInfinity;
  Ref<ORU::UIExtend::ScrollInfinity> _handScrollInfinity;
  Ref<ORU::UIExtend::ScrollInfinity> _eyeScrollInfinity;
  Ref<ORU::UIExtend::ScrollInfinity> _mouthScrollInfinity;
  Ref<ORU::UIExtend::ScrollInfinity> _shirtNutScrollInfinity;
  Ref<ORU::UIExtend::ScrollInfinity> _scarfScrollInfinity;
  Ref<ORU::UIExtend::ScrollInfinity> _hatScrollInfinity;
  Ref<ParticleSystem> _itemGlowingParticleSystem;
  Ref<SceneObject> _characterContainer;
  Ref<SceneObject> _characterPosContainer;
  Ref<AcceptButton> _acceptButton;

  int _bigSnowCount = 0;
  int _snowPartCount = 0;
  int _countDrop = 0;
  int _state = 0;
  Vec3 _defaultSnowManPos;
  // One hint waits at a time, so that the second ball is not swept twice.
  Tween _hintWait;
};

}  // namespace Level8
