#pragma once

#include <vector>

#include "engine/prelude.h"
#include "levels/level7/item_kinds.h"

namespace Level7 {

class ThungDoPart;

// A box with a slot for each kind of ornament. It takes a dropped ornament of its own colour
// into the slot of its kind, unless that slot is filled.
class ThungDo : public Component, public DropHandler {
 public:
  void Describe(Fields& fields) override;

  void Setup(ItemColorsEnum itemColorsEnum, const Sprite& thung, const Sprite& chuong,
             const Sprite& bong, const Sprite& sao, const Sprite& non, const Sprite& tat,
             const Sprite& no);
  // Shows the slots and opens the box for drops a moment later.
  void MoveToReadyPos();
  void OnDrop(const PointerEvent& eventData) override;
  void PlayRightSFX();

  ItemColorsEnum ItemColor() const { return _itemColorsEnum; }

  int IndexReadyPos = 0;

 private:
  Ref<SceneObject> SlotOf(ItemTrongThungDoTypeEnum kind) const;
  void TakeIntoSlot(ThungDoPart& item, Ref<SceneObject> filledLook);

  ItemColorsEnum _itemColorsEnum = ItemColorsEnum::DO;
  // In kind order; each slot is named after its kind, and its child 0 is its filled look.
  std::vector<Ref<SceneObject>> _itemList;
  bool _isAllowedDrop = false;
};

}  // namespace Level7
