#include "toolkit/actionlib/drag_object.h"

#include "toolkit/common/master.h"

namespace ORU::ActionLib {

using namespace Common::Master;
using enum EventTriggerType;

void DragObject::Describe(Fields& fields) {
  fields.Required("eventTrigger", _eventTrigger);
  fields.Optional("isDragable", _isDragable);
}

void DragObject::Init() {
  if (std::exchange(_isInit, true)) return;
  AddEventTriggerListener(_eventTrigger, PointerDown, this, &DragObject::OnPress);
  AddEventTriggerListener(_eventTrigger, Drag, this, &DragObject::OnDrag);
}

void DragObject::RemoveAllListener() {
  _isInit = false;
  RemoveEventTriggerListener(_eventTrigger, PointerDown, this, &DragObject::OnPress);
  RemoveEventTriggerListener(_eventTrigger, Drag, this, &DragObject::OnDrag);
}

void DragObject::OnPress(const PointerEvent& event) {
  if (_isDragable) _deltaVt = transform().Position() - event.WorldPosition();
}

void DragObject::OnDrag(const PointerEvent& event) {
  if (_isDragable) transform().SetPositionXY(Vec2(event.WorldPosition()) + _deltaVt);
}

}  // namespace ORU::ActionLib
