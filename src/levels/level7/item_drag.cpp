/*
 * Makes an item follow the pointer while dragging is allowed, and lets its owner lock it once it
 * is in place.
 */
#include "levels/level7/item_drag.h"

namespace Level7 {

void ItemDrag::Describe(Fields& fields) {
  fields.Required("_canvasGroup", _canvasGroup);
  fields.Optional("_allowDrag", _allowDrag);
}

void ItemDrag::OnBeginDrag(const PointerEvent&) {
  if (!_allowDrag) return;
  // The parent is optional; without one the item keeps its place in the hierarchy.
  if (_dragParent) object().SetParent(_dragParent);
  // Lets the drop through to what lies underneath.
  _canvasGroup->SetBlocksRaycasts(false);
}

void ItemDrag::OnDrag(const PointerEvent& event) {
  if (_allowDrag) transform().SetPositionXY(event.WorldPosition());
}

void ItemDrag::OnEndDrag(const PointerEvent&) { Log::Info("End Drag"); }

void ItemDrag::AllowDrag(bool state) {
  _allowDrag = state;
  _canvasGroup->SetBlocksRaycasts(state);
  _canvasGroup->SetInteractable(state);
}

void ItemDrag::IsOnRightPos() {
  AllowDrag(false);
  _isInRightPos = true;
}

}  // namespace Level7
