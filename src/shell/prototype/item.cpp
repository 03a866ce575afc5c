/*
 * Hands a dragged piece to ItemController and glides it back to where it stood at Start.
 * `_isAllowDrag` and the canvas group change together in AllowDrag.
 */
#include "shell/prototype/item.h"

#include "shell/prototype/item_controller.h"

namespace ItemDragDropController {
namespace {

constexpr float kReturnSeconds = 0.5f;

}  // namespace

void Item::Start() {
  AllowDrag(false);
  _defaultPos = transform().Position();
  Listen(EventTriggerType::Drag, [this] { OnDrag(); });
  Listen(EventTriggerType::EndDrag, [this] { ResetPos(); });
}

void Item::AllowDrag(bool allowDrag) {
  _isAllowDrag = allowDrag;
  TakePointer(allowDrag);
}

void Item::OnDrag() {
  if (_isInPos || !_isAllowDrag) return;
  // Later drag events of the gesture now stop at the check above.
  AllowDrag(false);
  ItemController::onDragItem.Raise(object());
}

void Item::ResetPos() {
  if (_isInPos) return;
  AllowDrag(false);
  Move(this, _defaultPos, kReturnSeconds).OnComplete(this, [this] { AllowDrag(true); });
}

}  // namespace ItemDragDropController
