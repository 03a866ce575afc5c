/*
 * Brings a friend to its seat and forwards drops. Init, run from Start, prepares the animation,
 * the upper-case name and the flags. MoveCharacterToPos runs the friend in, and on arrival allows
 * drops and sits it down; _allowDrop thus marks the seated state and blocks another run.
 */
#include "levels/level4/character.h"

#include <algorithm>
#include <cctype>

#include "levels/level4/level4_controller.h"
#include "shell/character_animations.h"

namespace Level4 {

void Character::Describe(Fields& fields) {
  fields.Required("_characterThinking", _characterThinking);
}

void Character::Init() {
  _spineControl = object().Child(0)->GetComponent<ORU::Animation::AnimationSpineController>();
  _spineControl->InitValue();
  SetCharacterAnimation(CharacterSpineAnimations::RUN_C, true);
  _characterName = object().Name();
  // toupper is undefined for negative values other than EOF, hence the unsigned char.
  std::ranges::transform(_characterName, _characterName.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  _allowDrop = false;
  hasEatten = false;
  _wantToEat = true;
}

void Character::SetCharacterAnimation(const std::string& animationName, bool loop) {
  _spineControl->StopCurrentAnimation();
  _anim.animName = animationName;
  _spineControl->PlayAnimation(_anim, loop);
}

void Character::MoveCharacterToPos(Ref<SceneObject> startPos, Ref<SceneObject> endPos,
                                   float duration, bool isLeft) {
  if (_allowDrop) return;
  // Hidden while it is mirrored and placed, so the jump to the start is not seen.
  object().Hide();
  transform().SetLocalScale({isLeft ? -1 : 1, 1, 1});
  transform().SetPosition(PositionOf(startPos));
  object().Show();
  Move(this, PositionOf(endPos), duration).OnComplete(this, [this] {
    // SetAllowDrop may have been called during the run; the animation is then left alone.
    if (_allowDrop) return;
    _allowDrop = true;
    SetCharacterAnimation(CharacterSpineAnimations::SIT_IDLE, true);
  });
}

void Character::OnDrop(const PointerEvent& event) {
  if (event.pointerDrag) Level4_Controller::onDropCharacter.Raise(event.pointerDrag, object());
}

}  // namespace Level4
