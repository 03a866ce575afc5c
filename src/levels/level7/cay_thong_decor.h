#pragma once

#include "toolkit/uiextend/scroll_item_base.h"

namespace Level7 {

// A decoration on the strip. It grows under the finger and tells the drop manager where it is
// while it is pulled out and when it is let go.
class CayThongDecor : public ORU::UIExtend::ScrollItemBase {
 public:
  static inline StaticEvent<CayThongDecor&> OnPointerUpAfterDrag;
  static inline StaticEvent<CayThongDecor&> OnItemDragging;

  void Describe(Fields& fields) override;

  int Index() const { return _index; }
  Ref<Engine::Image> Image() const { return image; }

 protected:
  void Setup(int) override {}
  void OnPointerDown() override;
  void OnStartDrag() override;
  void OnDrag() override { OnItemDragging.Raise(*this); }
  void OnPointerUp() override;

 private:
  void Grow(float scale);

  int _index = 0;
  Ref<Engine::Image> image;
  bool isDrag = false;
};

}  // namespace Level7
