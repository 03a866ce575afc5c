#pragma once

#include <vector>

#include "levels/level8/snow_man_part_enums.h"
#include "toolkit/uiextend/growing_scroll_item.h"

namespace Level8 {

// A snowman part in a strip. It shows a lock and a price until it is owned; a tap buys it, and an
// owned part is pulled out of the strip onto the snowman.
class SnowManBodyPart : public ORU::UIExtend::GrowingScrollItemOf<SnowManBodyPart> {
 public:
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
  // The pictures are `imageFront` and `imageBack` for a hat with two, `image` for any other part.
  std::vector<Ref<Image>> Pictures() const override;
  bool IsHoldable() const override { return _isUnlocked; }
  void OnStartDrag() override;
  void OnPointerClick() override;

 private:
  void UnlockItem();
  bool HasTwoPictures() const { return _partEnum == SnowManPartEnums::HAT && imageBack; }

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
};

}  // namespace Level8
