#pragma once

#include "shell/character_animations.h"
#include "shell/character_names.h"
#include "toolkit/animation/animation_spine_controller.h"

// One member of the cast. Its first child carries the skeleton and the controller that plays it.
class Character : public Component {
 public:
  void Describe(Fields& fields) override;

  // Does nothing, and never calls back, while the character is hidden. A loop drops the last two.
  void PlayCharacterAnimation(const std::string& animationName, bool loop, bool hasEvent = false,
                              Callback callback = {});
  void StopCurrentAnimation();
  void PlayIdleAnimation() { PlayCharacterAnimation(CharacterSpineAnimations::IDLE, true); }
  void PlayRunAnimation() { PlayCharacterAnimation(CharacterSpineAnimations::RUN_C, true); }

  int Id() const { return _id; }
  void SetId(int id) { _id = id; }
  CharacterNameEnums CharacterNameEnum() const { return _characterNameEnum; }
  // Empty until the character has woken.
  const std::string& CharacterName() const { return _characterName; }

 private:
  void Awake() override;

  Ref<ORU::Animation::AnimationSpineController> _spineControl;
  ORU::Animation::AnimationSpineController::SpineAnim _anim;
  int _id = 0;
  CharacterNameEnums _characterNameEnum = CharacterNameEnums::TOBRIK;
  std::string _characterName;
};
