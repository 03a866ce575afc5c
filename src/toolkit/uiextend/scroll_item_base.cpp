/*
 * Turns the pointer events on one strip item into scrolling of the strip or a pull of the item
 * itself. A press pauses the automatic scrolling and notes where the finger is; the first drag
 * long enough to tell sets the strip's shared state, and later drags act on that state. A release
 * puts a pulled item back into its slot and resumes the scrolling. Init has to come first, since
 * it supplies the strip and hooks up the handlers.
 */
#include "toolkit/uiextend/scroll_item_base.h"

#include "toolkit/common/master.h"

namespace ORU::UIExtend {

using State = ScrollInfinity::State;

void ScrollItemBase::Describe(Fields& fields) {
  fields.Required("eventTrigger", _eventTrigger);
  fields.Optional("_isStay", _isStay);
}

void ScrollItemBase::Init(int order, Ref<ScrollInfinity> scrollInfinity) {
  if (std::exchange(_isInit, true)) return;
  isLocked = false;
  this->order = order;
  this->scrollInfinity = scrollInfinity;
  Setup(order);

  using Common::Master::AddEventTriggerListener;
  using enum EventTriggerType;
  AddEventTriggerListener(_eventTrigger, PointerDown, this, &ScrollItemBase::HandlePress);
  AddEventTriggerListener(_eventTrigger, Drag, this, &ScrollItemBase::HandleDrag);
  AddEventTriggerListener(_eventTrigger, PointerUp, this, &ScrollItemBase::HandleRelease);
  AddEventTriggerListener(_eventTrigger, PointerClick, this, &ScrollItemBase::OnPointerClick);
}

void ScrollItemBase::HandlePress(const PointerEvent& event) {
  scrollInfinity->StopAutoMove();
  OnPointerDown();
  _firstTouchPos = _lastTouchPos = event.WorldPosition();
  // Keeps the item from jumping under the finger: an item at (3, 2) pressed at (2.5, 2) gives
  // (0.5, 0), so a pointer at (4, 1) puts it at (4.5, 1).
  _deltaVt = Vec2(transform().Position()) - _firstTouchPos;
}

void ScrollItemBase::HandleDrag(const PointerEvent& event) {
  ScrollInfinity& strip = *scrollInfinity;
  const State state = strip.CurrentState();
  if (isLocked || state == State::Break) return;
  const Vec2 pointer = event.WorldPosition();
  const Vec2 step = pointer - std::exchange(_lastTouchPos, pointer);
  const Vec2 sincePress = pointer - _firstTouchPos;

  if (_isPulledOut) {
    OnDrag();
    transform().SetPositionXY(pointer + _deltaVt);
  } else if (state == State::None) {
    // A drag too short to tell leaves the state at None, so the next event tries again with the
    // whole way since the press.
    strip.SetCurrentState(ScrollInfinity::DetectFirstAction(sincePress, _isStay));
    if (strip.CurrentState() == State::Drag) PullOut();
  } else if (state != State::Drag && !_isStay) {
    if (ScrollInfinity::CheckBreak(sincePress)) return strip.SetCurrentState(State::Break);
    strip.UpdateMoveDir(step);
    strip.Move(step.y);
  }
}

void ScrollItemBase::HandleRelease() {
  OnPointerUp();
  if (_isPulledOut) PutBack();
  scrollInfinity->PlayAutoMove();
}

// Under the strip itself the item is neither clipped nor scrolled.
void ScrollItemBase::PullOut() {
  OnStartDrag();
  _isPulledOut = true;
  // Index and local position are relative to the parent, so they are read before the parent
  // changes, and PutBack restores them after it has changed back.
  _lastSibling = object().SiblingIndex();
  _firstPos = transform().LocalPosition();
  object().SetParent(scrollInfinity->object());
}

void ScrollItemBase::PutBack() {
  _isPulledOut = false;
  object().SetParent(scrollInfinity->MaskTrans()->object());
  object().SetSiblingIndex(_lastSibling);
  transform().SetLocalPosition(_firstPos);
  scrollInfinity->SetCurrentState(State::None);
}

}  // namespace ORU::UIExtend
