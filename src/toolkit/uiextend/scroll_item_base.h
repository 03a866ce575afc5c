#pragma once

#include "toolkit/uiextend/scroll_infinity.h"

namespace ORU::UIExtend {

// An item of an endless strip. Dragged along the strip it scrolls it; dragged sideways it comes
// out, follows the finger and jumps back into its slot when it is let go.
class ScrollItemBase : public Component {
 public:
  void Describe(Fields& fields) override;

  // For the strip; later calls do nothing.
  void Init(int order, Ref<ScrollInfinity> scrollInfinity);

  RectTransform& RectTrans() const { return rect(); }
  int Order() const { return order; }
  // Such an item never scrolls the strip: any first move pulls it out.
  bool IsStay() const { return _isStay; }
  void SetIsStay(bool isStay) { _isStay = isStay; }

 protected:
  virtual void Setup(int order) = 0;
  virtual void OnPointerDown() {}
  virtual void OnStartDrag() {}
  virtual void OnDrag() {}
  // The item is still where it was let go.
  virtual void OnPointerUp() {}
  virtual void OnPointerClick() {}

  int order = 0;
  Ref<ScrollInfinity> scrollInfinity;
  // A locked item can be pressed and clicked, but not dragged.
  bool isLocked = false;

 private:
  void HandlePress(const PointerEvent& event);
  void HandleDrag(const PointerEvent& event);
  void HandleRelease();
  void PullOut();
  void PutBack();

  Ref<EventTrigger> _eventTrigger;
  bool _isStay = false;

  bool _isInit = false;
  bool _isPulledOut = false;
  int _lastSibling = 0;
  // Its slot, in the mask's units.
  Vec3 _firstPos;
  Vec2 _firstTouchPos;
  Vec2 _lastTouchPos;
  Vec2 _deltaVt;
};

}  // namespace ORU::UIExtend
