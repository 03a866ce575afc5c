/*
 * Plays a cast member's animations by passing them to the spine controller on its first child.
 * Awake finds that controller, so it must run before anything is played.
 */
#include "shell/character.h"

void Character::Describe(Fields& fields) {
  fields.Required("_characterNameEnum", _characterNameEnum);
}

void Character::Awake() {
  // The enum value is the index into the names, so both must keep one order.
  _characterName = EnumNames(_characterNameEnum).at(static_cast<size_t>(_characterNameEnum));
  _spineControl = object().Child(0)->GetComponent<ORU::Animation::AnimationSpineController>();
  _spineControl->InitValue();
}

void Character::PlayCharacterAnimation(const std::string& animationName, bool loop, bool hasEvent,
                                       Callback callback) {
  if (!object().IsActiveInHierarchy()) return;
  _anim.animName = animationName;
  _spineControl->PlayAnimation(_anim, loop, hasEvent && !loop, std::move(callback));
}

void Character::StopCurrentAnimation() {
  // A stop may come before Awake has set the controller.
  if (_spineControl) _spineControl->StopCurrentAnimation();
}
