/*
 * Ties a strip item to its part, its price and the saved purchases. Init asks kSnowManParts
 * whether the part is owned, and a click on one that is not tries to buy it. Both set _isUnlocked
 * themselves, because UnlockItem changes just the look and isLocked. From then on a drag is also
 * passed to Level8_Controller for the preview.
 */
#include "levels/level8/snow_man_body_part.h"

#include "levels/level8/level8_controller.h"
#include "shell/kit/unlock_entry.h"

namespace Level8 {
namespace {

constexpr UnlockEntry kSnowManParts(7);

}  // namespace

void SnowManBodyPart::Describe(Fields& fields) {
  ScrollItemBase::Describe(fields);
  fields.Required("image", image);
  fields.Required("imageFront", imageFront);
  fields.Optional("imageBack", imageBack);
  fields.Optional("_starNeed", _starNeed);
  fields.Required("_lockPanel", _lockPanel);
  fields.Required("_starNeedText", _starNeedText);
}

void SnowManBodyPart::Init(int index, int buyIndex, SnowManPartEnums partEnum,
                           Sprite frontPartSprite, Sprite backPartSprite) {
  _index = index;
  _buyIndex = buyIndex;
  // Has to precede UnlockItem, where HasTwoPictures reads the kind to decide whether a hat's back
  // is recoloured too.
  _partEnum = partEnum;
  _starNeedText->SetText(std::to_string(_starNeed));
  if (kSnowManParts.Has(buyIndex)) {
    _isUnlocked = true;
    UnlockItem();
  } else {
    isLocked = true;
  }
  imageFront->SetSprite(std::move(frontPartSprite));
  if (HasTwoPictures() && backPartSprite) imageBack->SetSprite(std::move(backPartSprite));
}

void SnowManBodyPart::UnlockItem() {
  isLocked = false;
  imageFront->SetColor(Color(1, 1, 1, 1));
  if (HasTwoPictures()) imageBack->SetColor(Color(1, 1, 1, 1));
  _lockPanel->Hide();
}

// The snowman previews the part.
void SnowManBodyPart::OnStartDrag() {
  GrowingScrollItemOf::OnStartDrag();
  if (_isUnlocked) Level8_Controller::Ins->OnIdleAnimationPart(*this);
}

// Buys the part. A part that the save owns already only loses its lock.
void SnowManBodyPart::OnPointerClick() {
  if (_isUnlocked) return;
  // A refused purchase leaves the item locked and unchanged, so it can be tapped again.
  if (!kSnowManParts.Buy(_buyIndex, _starNeed)) return;
  _isUnlocked = true;
  UnlockItem();
}

std::vector<Ref<Image>> SnowManBodyPart::Pictures() const {
  if (HasTwoPictures()) return {imageFront, imageBack};
  return {image};
}

}  // namespace Level8
