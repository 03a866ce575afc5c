#pragma once

#include "toolkit/uiextend/scroll_item_base.h"

namespace Level3 {

// A plate of one of the level's strips. Pulled out sideways it grows, and it tells the drop-area
// manager where it is.
class ScrollInfinityItem : public ORU::UIExtend::ScrollItemBase {
 public:
  static inline StaticEvent<ScrollInfinityItem&> OnPointerUpAfterDrag;
  static inline StaticEvent<ScrollInfinityItem&> OnItemDragging;

  void Describe(Fields& fields) override;

 protected:
  void Setup(int) override {}
  void OnPointerDown() override {}
  void OnStartDrag() override;
  void OnDrag() override { OnItemDragging.Raise(*this); }
  void OnPointerUp() override;
  void OnPointerClick() override {}

 private:
  Ref<Image> image;
  bool isDrag = false;
};

}  // namespace Level3
