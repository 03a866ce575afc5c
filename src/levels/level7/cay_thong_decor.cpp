#include "levels/level7/cay_thong_decor.h"

#include "toolkit/common/motion_manager.h"

namespace Level7 {
namespace {

constexpr float kPressedScale = 1.2f;
constexpr float kDraggedScale = 1.5f;
constexpr float kGrowSeconds = 0.3f;

}  // namespace

void CayThongDecor::Describe(Fields& fields) {
  ScrollItemBase::Describe(fields);
  fields.Optional("_index", _index);
  fields.Required("image", image);
}

void CayThongDecor::OnPointerDown() { Grow(kPressedScale); }

void CayThongDecor::OnStartDrag() {
  Grow(kDraggedScale);
  isDrag = true;
}

void CayThongDecor::OnPointerUp() {
  if (std::exchange(isDrag, false)) OnPointerUpAfterDrag.Raise(*this);
  Tweens::Kill(image->transform());
  image->transform().SetLocalScale(1);
}

void CayThongDecor::Grow(float scale) {
  Tweens::Kill(image->transform());
  ORU::Common::MotionManager::Instance()
      .TweenScaleTime(image, Vec3(scale), kGrowSeconds)
      .SetEase(Ease::OutBack);
}

}  // namespace Level7
