/*
 * Lets the child carry poles to the frame and hands over to the tape step when all are placed.
 * Wood and WoodDrop report to SecondTentController, whose events reach Step0Controller. A drop
 * hides the dragged pole and shows its counterpart in _woodList, and those visible counterparts
 * are the only record of progress. A pole's placed mark silences its own drag handlers, so the
 * mark has to be set during the drop.
 */
#include "levels/level5/second_tent/wood_step.h"

#include "levels/level5/pointer_follow.h"
#include "levels/level5/second_tent/second_tent_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/tutorial_drivers.h"
#include "toolkit/common/master.h"

namespace Level5::SecondTent::Step0 {

namespace {

namespace Master = ORU::Common::Master;

constexpr float kReturnSeconds = 0.5f;
constexpr float kHandOverDelay = 0.5f;

}  // namespace

void Step0Controller::Describe(Fields& fields) {
  fields.Required("_woodDrop", _woodDrop);
  fields.Required("_woodList", _woodList);
  fields.Required("_startVFX", _startVFX);
}

void Step0Controller::Start() {
  SecondTentController::onDragWood.Add(this, &Step0Controller::DragWood);
  SecondTentController::onEndDragWood.Add(this, &Step0Controller::EndDragWood);
  SecondTentController::onDropWood.Add(this, &Step0Controller::DropWood);
  _startVFX->transform().SetPosition(_woodDrop->transform().Position());
}

// With its touch off, the pole lets the finger through to the WoodDrop beneath; otherwise the pole
// itself would be in the way of the drop.
void Step0Controller::DragWood(Ref<SceneObject> wood) {
  if (!wood) return;
  wood->GetComponent<Wood>()->AllowDrag(false);
  FollowPointer(wood->transform(), Vec2(curScreenPoint));
}

void Step0Controller::DropWood(const PointerEvent& eventData) {
  const Ref<SceneObject> dragged = eventData.pointerDrag;
  if (!dragged) return;
  const Ref<Wood> wood = dragged->GetComponent<Wood>();
  if (!wood) return;
  AudioManager::PlayOptionButton();
  _startVFX->Play();
  // Marked before the end of the drag is handled, or EndDragWood would send the pole home.
  wood->SetIsInRightPos(true);
  wood->AllowDrag(false);
  // The pole's id is its index in _woodList; an id outside the list shows nothing.
  if (wood->Id() >= 0 && wood->Id() < std::ssize(_woodList)) _woodList[wood->Id()]->Show();
  CheckAllWoodInRightPos();
  dragged->Hide();
}

void Step0Controller::EndDragWood(Ref<SceneObject> woodObject) {
  if (!woodObject) return;
  const Ref<Wood> wood = woodObject->GetComponent<Wood>();
  if (wood->IsInRightPos()) return;
  wood->AllowDrag(true);
  // ResetPos shuts touch again at once and opens it when the pole is home.
  wood->ResetPos();
}

// Counts by what is visible, so the order of drops does not matter. The poles in _woodList must
// start hidden, or they pass as placed.
void Step0Controller::CheckAllWoodInRightPos() {
  for (const auto& placed : _woodList) {
    if (!placed->IsActiveInHierarchy()) return;
  }
  GetComponent<DragDropTurtorial>()->StopTurtorial();
  // Leaves the finished frame in view for half a second before step two replaces it.
  Delay(this, kHandOverDelay, [] { SecondTentController::Ins->OnChangeToStepTwo(); });
}

void Wood::Start() {
  eventTrigger = GetComponent<EventTrigger>();
  Master::AddEventTriggerListener(eventTrigger, EventTriggerType::Drag, this, [this] {
    if (!_isInRightPos) SecondTentController::Ins->OnDragWood(&object());
  });
  Master::AddEventTriggerListener(eventTrigger, EventTriggerType::EndDrag, this, [this] {
    if (!_isInRightPos) SecondTentController::Ins->OnPointerUpWood(&object());
  });
  // Home is wherever the pole lies at Start, so it must be in place by then.
  _defaultPos = transform().Position();
}

// Touch stays off during the trip, so the pole cannot be caught half way and pulled against its
// tween.
void Wood::ResetPos() {
  if (_isInRightPos || !object().IsActiveInHierarchy()) return;
  AllowDrag(false);
  Move(this, _defaultPos, kReturnSeconds).OnComplete(this, [this] { AllowDrag(true); });
}

void Wood::AllowDrag(bool allow) {
  if (object().IsActiveInHierarchy()) SetTouchable(*_canvasGroup, allow);
}

void WoodDrop::OnDrop(const PointerEvent& eventData) {
  SecondTentController::Ins->OnDropWood(eventData);
}

}  // namespace Level5::SecondTent::Step0
