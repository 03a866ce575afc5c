#pragma once

#include <vector>

#include "levels/level8/snow_man_part_enums.h"
#include "toolkit/uiextend/scroll_item_base.h"

namespace Level8 {

// A snowman part in a strip. It shows a lock and a price until it is owned; a tap buys it, and an
// owned part is pulled out of the strip onto the snowman.
class SnowManBodyPart : public ORU::UIExtend::ScrollItemBase {
 public:
  // Each holds one handler, which the drop manager sets.
  static inline StaticEvent<SnowManBodyPart&> OnPointerUpAfterDrag;
  static inline StaticEvent<SnowManBodyPart&> OnItemDragging;

  void Describe(Fields& fields) override;

  using ScrollItemBase::Init;
  // Gives the item its part, and takes its lock off when the save owns it. `backPartSprite` is
  // only for hats.
  void Init(int index, int buyIndex, SnowManPartEnums partEnum, Sprite frontPartSprite,
            Sprite backPartSprite = {});

  SnowManPartEnums PartEnum() const { return _partEnum; }
  int Index() const { return _index; }
  int BuyIndex() const { return _buyIndex; }
  bool IsUnlocked() const { return _isUnlocked; }
  void SetIsUnlocked(bool isUnlocked) { _isUnlocked = isUnlocked; }

 protected:
  void Setup(int) override {}
  void OnPointerDown() override;
  void OnStartDrag() override;
  void OnDrag() override;
  void OnPointerUp() override;
  void OnPointerClick() override;

 private:
  void UnlockItem();
  bool HasTwoPictures() const { return _partEnum == SnowManPartEnums::HAT && imageBack; }
  // The pictures that grow while the part is held.
  std::vector<Ref<Image>> Pictures() const;
  void GrowPictures(float scale) const;

  int _index = 0;
  int _buyIndex = 0;
  SnowManPartEnums _partEnum = SnowManPartEnums::HEAD;
  Ref<Image> image;
  Ref<Image> imageFront;
  Ref<Image> imageBack;
  bool _isUnlocked = false;
  int _starNeed = 15;
  Ref<SceneObject> _lockPanel;
  Ref<Text> _starNeedText;
  bool isDrag = false;
};

}  // namespace Level8
