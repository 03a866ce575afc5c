#pragma once

#include <vector>

#include "toolkit/uiextend/scroll_item_base.h"

namespace ORU::UIExtend {

// A strip item whose pictures grow under the finger: a little on a press, more once it is pulled
// out, and back to their own size on release. Derive through `GrowingScrollItemOf`, which gives
// the item its two events.
class GrowingScrollItem : public ScrollItemBase {
 protected:
  // The pictures that grow.
  virtual std::vector<Ref<Image>> Pictures() const = 0;
  // An item that does not answer the finger neither grows nor raises its events.
  virtual bool IsHoldable() const { return true; }

  void OnPointerDown() override;
  void OnStartDrag() override;
  void OnDrag() override;
  void OnPointerUp() override;

 private:
  virtual void RaiseItemDragging() = 0;
  virtual void RaisePointerUpAfterDrag() = 0;
  void Grow(float scale) const;

  bool isDrag = false;
};

// `Item` is the derived item, which the events hand to the drop manager.
template <class Item>
class GrowingScrollItemOf : public GrowingScrollItem {
 public:
  // Each holds one handler, which the drop manager sets.
  static inline StaticEvent<Item&> OnPointerUpAfterDrag;
  static inline StaticEvent<Item&> OnItemDragging;

 private:
  void RaiseItemDragging() final { OnItemDragging.Raise(static_cast<Item&>(*this)); }
  void RaisePointerUpAfterDrag() final { OnPointerUpAfterDrag.Raise(static_cast<Item&>(*this)); }
};

}  // namespace ORU::UIExtend
