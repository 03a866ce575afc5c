/*
 * Takes an ornament from the conveyor to its end. MoveItemToReadyPoint starts the ride, whose
 * start allows dragging and sets off the rocking; OnBeginDrag kills both. After that the ornament
 * leaves by a box's TakeIntoSlot or, if OnEndDrag finds it not taken, by ResetItemPosition, which
 * destroys it after the fall. One that is never picked up is destroyed when the ride completes.
 */
#include "levels/level7/thung_do_part.h"

namespace Level7 {
namespace {

constexpr float kRockDegrees = 30;
constexpr float kRockSeconds = 0.4f;
constexpr float kPickupScale = 1.2f;
constexpr float kPickupSeconds = 0.1f;
constexpr float kTiltDegrees = -15;
constexpr float kTiltSeconds = 0.1f;
constexpr float kHopPower = 2;
constexpr float kHopSeconds = 0.2f;
constexpr float kFallSeconds = 0.5f;

}  // namespace

// Replaces the base's wake step.
void ThungDoPart::Awake() {
  // As the base step is not run, _isInRightPos relies on its initializer to begin as false.
  _defaultParent = object().Parent();
  _allowScaleOnPointerDown = true;
}

void ThungDoPart::Setup(ItemColorsEnum itemColor,
                        Level7::ItemTrongThungDoTypeEnum itemTrongThungDoType,
                        const Sprite& itemSprite) {
  ItemColorEnum = itemColor;
  ItemTrongThungDoTypeEnum = itemTrongThungDoType;
  GetComponent<Image>()->SetSprite(itemSprite);
}

void ThungDoPart::MoveItemToReadyPoint(Ref<SceneObject> readyPos, Vec3 endPos, float duration,
                                       Ref<SceneObject> dragParent, Vec3 wrongDropPos) {
  _defaultPos = readyPos->transform().Position();
  _endPos = endPos;
  _itemDefaultScale = transform().LocalScale();
  SetDragParent(dragParent);
  _wrongDropPos = wrongDropPos;
  _duration = duration;
  MoveX(transform(), endPos.x, duration)
      .SetEase(Ease::Linear)
      .OnStart(this,
               [this] {
                 ItemIdle();
                 AllowDrag(true);
               })
      .OnComplete(this, [this] {
        if (!_isInRightPos) object().Destroy();
      });
}

void ThungDoPart::ItemIdle() {
  Rotate(transform(), {0, 0, kRockDegrees}, kRockSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Yoyo);
}

void ThungDoPart::OnPointerDown(const PointerEvent&) { _currentPos = transform().Position(); }

void ThungDoPart::OnBeginDrag(const PointerEvent& event) {
  // The second flag is down for the 0.2 s of the pulse. A new drag in that time must not kill the
  // pulse halfway, which would leave the ornament at an in-between size and the flag down.
  if (_allowDrag && _allowScaleOnPointerDown) {
    // Ends the ride and the rocking; the ride's end never comes.
    Tweens::Kill(transform());
    transform().SetLocalEulerAngles({});
    _allowScaleOnPointerDown = false;
    Scale(transform(), kPickupScale, kPickupSeconds)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(this, [this] { _allowScaleOnPointerDown = true; });
  }
  ItemDrag::OnBeginDrag(event);
}

void ThungDoPart::OnEndDrag(const PointerEvent&) {
  if (!_isInRightPos) ResetItemPosition();
}

void ThungDoPart::ResetItemPosition() {
  // Closed first, so that the ornament can't be picked up again during the 0.9 s it has left: 0.2
  // s tilt, 0.2 s hop, 0.5 s fall.
  AllowDrag(false);
  Sequence(this)
      .Append(Rotate(transform(), {0, 0, kTiltDegrees}, kTiltSeconds)
                  .SetEase(Ease::Linear)
                  .SetLoops(2, LoopType::Yoyo))
      .Append(Jump(transform(), transform().Position(), kHopPower, 1, kHopSeconds)
                  .SetEase(Ease::Linear))
      .Append(MoveY(transform(), _wrongDropPos.y, kFallSeconds).SetEase(Ease::Linear))
      .Call([this] { object().Destroy(); });
}

}  // namespace Level7
