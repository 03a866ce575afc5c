#pragma once

#include "levels/level7/item_drag.h"
#include "levels/level7/item_kinds.h"

namespace Level7 {

// An ornament riding the conveyor, rocking as it goes. Picked up, it stops; dropped anywhere but
// into its slot, it tilts, hops and falls away.
class ThungDoPart : public ItemDrag, public PressHandler {
 public:
  void Setup(ItemColorsEnum itemColor, ItemTrongThungDoTypeEnum itemTrongThungDoType,
             const Sprite& itemSprite);
  // Rides to `endPos` and is gone at the end, unless a box has taken it.
  void MoveItemToReadyPoint(Ref<SceneObject> readyPos, Vec3 endPos, float duration,
                            Ref<SceneObject> dragParent, Vec3 wrongDropPos);
  void ItemIdle();
  void ResetItemPosition();

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Vec3 ItemDefaultScale() const { return _itemDefaultScale; }
  Vec3 DefaultPos() const { return _defaultPos; }
  void SetDefaultPos(Vec3 position) { _defaultPos = position; }
  Vec3 EndPos() const { return _endPos; }

  ItemColorsEnum ItemColorEnum = ItemColorsEnum::DO;
  Level7::ItemTrongThungDoTypeEnum ItemTrongThungDoTypeEnum =
      Level7::ItemTrongThungDoTypeEnum::CHUONG;

 protected:
  void Awake() override;

  Vec3 _defaultPos;
  Vec3 _currentPos;

 private:
  Vec3 _itemDefaultScale{1};
  Vec3 _endPos;
  Ref<SceneObject> _defaultParent;
  Vec3 _wrongDropPos;
  float _duration = 0;
  bool _allowScaleOnPointerDown = true;
};

}  // namespace Level7
