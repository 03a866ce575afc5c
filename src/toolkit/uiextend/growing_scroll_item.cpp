/*
 * Scales an item's pictures with the stages of a touch and reports drags and drops through the two
 * Raise methods. OnStartDrag sets isDrag and the release clears it, so a press without a drag
 * raises no drop.
 */
#include "toolkit/uiextend/growing_scroll_item.h"

#include "toolkit/common/motion_manager.h"

namespace ORU::UIExtend {
namespace {

constexpr float kPressedScale = 1.2f;
constexpr float kDraggedScale = 1.5f;
constexpr float kGrowSeconds = 0.3f;

}  // namespace

void GrowingScrollItem::OnPointerDown() {
  if (IsHoldable()) Grow(kPressedScale);
}

void GrowingScrollItem::OnStartDrag() {
  if (!IsHoldable()) return;
  Grow(kDraggedScale);
  isDrag = true;
}

void GrowingScrollItem::OnDrag() {
  if (IsHoldable()) RaiseItemDragging();
}

// The drop manager sees the item where it was let go: the strip puts it back afterwards.
void GrowingScrollItem::OnPointerUp() {
  if (!IsHoldable()) return;
  if (std::exchange(isDrag, false)) RaisePointerUpAfterDrag();
  for (const auto& picture : Pictures()) {
    // A growth still under way would overwrite the scale set next.
    Tweens::Kill(picture->transform());
    picture->transform().SetLocalScale(1);
  }
}

void GrowingScrollItem::Grow(float scale) const {
  for (const auto& picture : Pictures()) {
    // Ends the growth begun by the press, so that one tween at a time drives a picture's scale.
    Tweens::Kill(picture->transform());
    Common::MotionManager::Instance()
        .TweenScaleTime(picture, Vec3(scale), kGrowSeconds)
        .SetEase(Ease::OutBack);
  }
}

}  // namespace ORU::UIExtend
