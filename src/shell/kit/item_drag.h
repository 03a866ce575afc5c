#pragma once

#include <string>

#include "engine/prelude.h"

// The base of things that the child drags onto a target. The target's drop handler locks a good
// drop with `IsOnRightPos`; after any other the item jumps home. It takes raycasts only while it
// can be dragged or dropped on.
class ItemDrag : public Component, public DragHandler {
 public:
  void Describe(Fields& fields) override;

  // Makes the present position the item's home. With `isAllowDropBeforeDoStuff` the item is a drop
  // target that does not drag yet. `dragParent` may be absent.
  void Init(std::string itemType, Ref<SceneObject> dragParent, bool isAllowDrag,
            bool isAllowDropBeforeDoStuff);
  void AllowDrag(bool state);
  void IsOnRightPos();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  bool IsInPos() const { return _isInPos; }
  void SetIsInPos(bool isInPos) { _isInPos = isInPos; }
  bool IsDragging() const { return _isDragging; }
  bool IsResetDone() const { return _isResetDone; }
  bool AllowDropBeforeFilled() const { return _allowDropBeforeFilled; }
  void SetAllowDropBeforeFilled(bool allow) { _allowDropBeforeFilled = allow; }
  const std::string& ItemType() const { return _itemType; }
  Vec3 DefaultPos() const { return _defaultPos; }
  void SetDefaultPos(Vec3 position) { _defaultPos = position; }
  Ref<SceneObject> DefaultParent() const { return _defaultParent; }
  Ref<SceneObject> DragParent() const { return _dragParent; }
  Ref<CanvasGroup> GetCanvasGroup() const { return m_canvasGroup; }

 protected:
  void Awake() override;
  // For an item that counts as at home before it has ever jumped there.
  void SetIsResetDone(bool done) { _isResetDone = done; }
  // Jumps home, unless the item is locked in place.
  virtual void ResetPosition();

 private:
  bool CanDrag() const { return _allowDrag && !_allowDropBeforeFilled; }

  Ref<CanvasGroup> m_canvasGroup;
  std::string _itemType;
  Ref<SceneObject> _defaultParent;
  Ref<SceneObject> _dragParent;
  Vec3 _defaultPos;
  bool _allowDrag = false;
  bool _isDragging = false;
  bool _isInPos = false;
  bool _isResetDone = false;
  bool _allowDropBeforeFilled = false;
};
