#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/pointer_handlers.h"
#include "toolkit/uiextend/scroll_infinity.h"

namespace Level3 {

// A food piece or a sauce bottle that rides a plate of a strip. It leans on its plate, grows while
// dragged, holds the strip still while it is out, and goes back to its plate when let go.
class PlatePiece : public Component, public DragHandler {
 public:
  int Id() const { return _id; }
  const std::string& ItemType() const { return _itemType; }
  bool IsDrag() const { return isDrag; }
  Ref<Image> GetImage() const { return image; }
  Ref<CanvasGroup> GetCanvasGroup() const { return _canvasGroup; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void Awake() override;
  void Update() override;

  void Setup(int id, Ref<SceneObject> plate, Ref<SceneObject> dragParent,
             Ref<ORU::UIExtend::ScrollInfinity> scrollInfinity, const Sprite& itemSprite,
             std::string itemType);

  // What sets the two kinds apart.
  virtual bool CanBeginDrag() const { return !isDrag; }
  virtual bool CanMove() const { return true; }
  virtual void OnReturnStart() {}
  virtual void OnReturnEnd() {}

  Ref<Image> image;
  Ref<CanvasGroup> _canvasGroup;
  Ref<SceneObject> _plate;
  Ref<ORU::UIExtend::ScrollInfinity> _scrollInfinity;
  Ref<SceneObject> _defaultParent;
  Ref<SceneObject> _dragParent;
  int _id = 0;
  int resetCount = 0;
  std::string _itemType;
  bool isDrag = false;

 private:
  void ReturnToPlate();
  void Lean();
};

}  // namespace Level3
