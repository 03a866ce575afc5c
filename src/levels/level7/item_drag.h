#pragma once

#include "engine/prelude.h"

namespace Level7 {

// The level's own drag base: the item follows the finger, and the drop reaches what lies under
// it. A target that takes the item locks it with `IsOnRightPos`.
class ItemDrag : public Component, public DragHandler {
 public:
  void Describe(Fields& fields) override;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void IsOnRightPos();

  bool IsInRightPos() const { return _isInRightPos; }
  Ref<SceneObject> DragParent() const { return _dragParent; }
  void SetDragParent(Ref<SceneObject> dragParent) { _dragParent = dragParent; }
  bool IsAllowDrag() const { return _allowDrag; }

 protected:
  void Awake() override { _isInRightPos = false; }
  void AllowDrag(bool state);

  Ref<SceneObject> _dragParent;
  bool _allowDrag = false;
  bool _isInRightPos = false;

 private:
  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace Level7
