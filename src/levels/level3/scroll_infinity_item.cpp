/*
 * Grows a plate's image while it is pulled and announces the release. OnStartDrag sets isDrag, and
 * OnPointerUp raises its event only if that happened, then restores the scale either way.
 */
#include "levels/level3/scroll_infinity_item.h"

#include "toolkit/common/motion_manager.h"

namespace Level3 {
namespace {

constexpr float kPulledScale = 1.5f;
constexpr float kGrowSeconds = 0.3f;

}  // namespace

void ScrollInfinityItem::Describe(Fields& fields) {
  ScrollItemBase::Describe(fields);
  fields.Required("image", image);
}

void ScrollInfinityItem::OnStartDrag() {
  Tweens::Kill(image->transform());
  ORU::Common::MotionManager::Instance()
      .TweenScaleTime(image, Vec3(kPulledScale), kGrowSeconds)
      .SetEase(Ease::OutBack);
  isDrag = true;
}

void ScrollInfinityItem::OnPointerUp() {
  // The flag is cleared before the event goes out, so a second release without a new pull raises
  // nothing.
  if (std::exchange(isDrag, false)) OnPointerUpAfterDrag.Raise(*this);
  Tweens::Kill(image->transform());
  image->transform().SetLocalScale(1);
}

}  // namespace Level3
