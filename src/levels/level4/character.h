#pragma once

#include <string>

#include "engine/prelude.h"
#include "toolkit/animation/animation_spine_controller.h"

namespace Level4 {

// A friend at the picnic. It runs to its seat, shows what it wishes for, and passes whatever is
// dropped on it to the level controller, which judges the food and drives the friend.
class Character : public Component, public DropHandler {
 public:
  void Describe(Fields& fields) override;

  void SetCharacterAnimation(const std::string& animationName, bool loop);
  // The run in to the seat; ignored once the friend sits.
  void MoveCharacterToPos(Ref<SceneObject> startPos, Ref<SceneObject> endPos, float duration,
                          bool isLeft);
  void OnDrop(const PointerEvent& event) override;

  // The object's name in upper case, so that data may spell it any way.
  const std::string& CharacterName() const { return _characterName; }
  bool AllowDrop() const { return _allowDrop; }
  void SetAllowDrop(bool allow) { _allowDrop = allow; }
  bool WantToEat() const { return _wantToEat; }
  void SetWantToEat(bool want) { _wantToEat = want; }
  Ref<SceneObject> CharacterThinking() const { return _characterThinking; }
  void SetCharacterThinking(Ref<SceneObject> bubble) { _characterThinking = bubble; }

  // Fed in the running round.
  bool hasEatten = false;

 protected:
  // Hidden until it runs in, so that it starts only then.
  void Awake() override { object().Hide(); }
  void Start() override { Init(); }

 private:
  void Init();

  Ref<ORU::Animation::AnimationSpineController> _spineControl;
  ORU::Animation::AnimationSpineController::SpineAnim _anim;
  Ref<SceneObject> _characterThinking;
  std::string _characterName;
  bool _allowDrop = false;
  bool _wantToEat = false;
};

}  // namespace Level4
