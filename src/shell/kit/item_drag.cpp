/*
 * Moves an item with the pointer and sends it home unless a target has locked it. Init sets the
 * home and the permissions that the drag handlers check. A target must call IsOnRightPos before
 * OnEndDrag runs, since that is where the lock decides between staying and jumping back.
 */
#include "shell/kit/item_drag.h"

namespace {

constexpr float kJumpHeight = 1;
constexpr float kJumpSeconds = 0.5f;

}  // namespace

void ItemDrag::Describe(Fields& fields) {
  fields.Required("m_canvasGroup", m_canvasGroup);
  fields.Optional("_itemType", _itemType);
}

void ItemDrag::Awake() {
  AllowDrag(false);
  _defaultParent = object().Parent();
  _isDragging = _isResetDone = _allowDropBeforeFilled = false;
}

void ItemDrag::Init(std::string itemType, Ref<SceneObject> dragParent, bool isAllowDrag,
                    bool isAllowDropBeforeDoStuff) {
  _itemType = std::move(itemType);
  _dragParent = dragParent;
  _defaultPos = transform().Position();
  _allowDropBeforeFilled = isAllowDropBeforeDoStuff;
  // A mere drop target must take raycasts too, so either flag turns them on. CanDrag still refuses
  // to move the item while _allowDropBeforeFilled is set.
  AllowDrag(isAllowDrag || isAllowDropBeforeDoStuff);
}

void ItemDrag::AllowDrag(bool state) {
  _allowDrag = state;
  m_canvasGroup->SetBlocksRaycasts(state);
}

void ItemDrag::IsOnRightPos() {
  AllowDrag(false);
  _isInPos = true;
}

void ItemDrag::OnBeginDrag(const PointerEvent&) {
  if (!CanDrag()) return;
  _isDragging = true;
  if (_dragParent) object().SetParent(_dragParent);
  // Lets the drop through to what lies underneath.
  m_canvasGroup->SetBlocksRaycasts(false);
}

void ItemDrag::OnDrag(const PointerEvent& event) {
  if (CanDrag()) transform().SetPositionXY(event.WorldPosition());
}

void ItemDrag::OnEndDrag(const PointerEvent&) {
  if (_isInPos) {
    _isDragging = false;
  } else if (!_allowDropBeforeFilled) {
    ResetPosition();
  }
}

void ItemDrag::ResetPosition() {
  if (_isInPos) return;
  _isResetDone = _isDragging = false;
  // Keeps the item from being caught in mid-jump; landing turns dragging and raycasts on again,
  // and only then does the item return to its first parent.
  AllowDrag(false);
  Jump(this, _defaultPos, kJumpHeight, 1, kJumpSeconds).OnComplete(this, [this] {
    AllowDrag(true);
    _isResetDone = true;
    if (_dragParent && _defaultParent) object().SetParent(_defaultParent);
  });
}
