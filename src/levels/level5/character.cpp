/*
 * Lets a friend be dragged, animated and sent back to where it started. Awake gathers what the
 * other methods lean on; Start then records the home position and wires the drag events, which are
 * forwarded to Level5_Controller only while _isInPos is false. ResetPos ties the rest together:
 * touch goes off, the head shakes during the walk, and idle and touch return on arrival.
 */
#include "levels/level5/character.h"

#include <algorithm>
#include <cctype>

#include "levels/level5/level5_controller.h"
#include "levels/level5/pointer_follow.h"
#include "shell/character_animations.h"
#include "toolkit/common/master.h"

namespace Level5 {

namespace {

using Anim = CharacterSpineAnimations;
namespace Master = ORU::Common::Master;

constexpr float kWalkHomeSeconds = 0.5f;

// Level5_Controller matches friends against names in capitals, so the scene object's own casing
// does not matter. The unsigned char parameter keeps negative values away from std::toupper.
std::string UpperCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

void Character::Describe(Fields& fields) { fields.Optional("_anim", _anim); }

void Character::Awake() {
  _canvasGroup = GetComponent<CanvasGroup>();
  _oldParent = object().Parent();
  _characterName = UpperCase(object().Name());
  _spineControl = object().Child(0)->GetComponent<ORU::Animation::AnimationSpineController>();
  _spineControl->InitValue(this);
}

void Character::Start() { Init(); }

void Character::Init() {
  eventTrigger = GetComponent<EventTrigger>();
  Master::AddEventTriggerListener(eventTrigger, EventTriggerType::Drag, this, [this] {
    if (!_isInPos) Level5_Controller::Ins->OnDragCharacter(&object());
  });
  Master::AddEventTriggerListener(eventTrigger, EventTriggerType::EndDrag, this, [this] {
    if (!_isInPos) Level5_Controller::Ins->OnEndDragCharacter(&object());
  });
  _defaultPos = transform().Position();
  _isInPos = false;
  _id = -1;
}

// True turns touch on, false turns it off. A friend inactive in the hierarchy keeps its previous
// state.
void Character::AllowDrag(bool block) {
  if (!object().IsActiveInHierarchy()) return;
  SetTouchable(*_canvasGroup, block);
  _allowDrag = block;
}

void Character::SetCharacterAnimation(const std::string& animationName, bool loop, bool hasEvent,
                                      Callback callback) {
  _anim.animName = animationName;
  _spineControl->PlayAnimation(_anim, loop, hasEvent, std::move(callback));
}

void Character::ResetPos() {
  if (_isInPos || !object().IsActiveInHierarchy()) return;
  // Done before Move, so the walk already runs under the original parent.
  if (_oldParent) object().SetParent(_oldParent);
  AllowDrag(false);
  SetCharacterAnimation(Anim::SHAKE_HEAD, true);
  Move(this, _defaultPos, kWalkHomeSeconds).OnComplete(this, [this] {
    SetCharacterAnimation(Anim::IDLE, true);
    AllowDrag(true);
  });
}

}  // namespace Level5
