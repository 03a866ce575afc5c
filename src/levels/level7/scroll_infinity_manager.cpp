#include "levels/level7/scroll_infinity_manager.h"

#include "levels/level7/cay_thong_decor.h"
#include "levels/level7/item_on_cay_thong.h"
#include "toolkit/common/motion_manager.h"

namespace Level7 {
namespace {

constexpr char kGameplayName[] = "Gameplay";
constexpr float kPulseScale = 1.03f;
constexpr float kPulseSeconds = 0.3f;

}  // namespace

void ScrollInfinityManager::Describe(Fields& fields) {
  fields.Required("scrollInfinity", scrollInfinity);
  fields.Required("detectArea", detectArea);
}

void ScrollInfinityManager::Awake() {
  Ins = this;
  canvas = SceneObject::Find(kGameplayName)->GetComponent<Canvas>();
  _detection.emplace(detectArea, canvas->transform().LocalScale().x);
  CayThongDecor::OnPointerUpAfterDrag.Set(this, &ScrollInfinityManager::OnPointerUpAfterDrag);
  CayThongDecor::OnItemDragging.Set(this, &ScrollInfinityManager::OnItemDragging);
}

void ScrollInfinityManager::GetAllItems(const std::vector<Sprite>& itemSpriteList) {
  const SceneObject& mask = *scrollInfinity->object().Child(0);
  for (int i = 0; i < mask.ChildCount(); ++i) {
    mask.Child(i)->Child(0)->GetComponent<Image>()->SetSprite(itemSpriteList.at(i));
  }
}

void ScrollInfinityManager::OnItemDragging(CayThongDecor& item) {
  if (!_detection->CheckIn(item.RectTrans())) {
    if (std::exchange(isDragIn, false)) StopPulse();
    return;
  }
  if (std::exchange(isDragIn, true)) return;
  ORU::Common::MotionManager::Instance()
      .TweenScaleTime(detectArea, Vec3(kPulseScale), kPulseSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Yoyo);
}

void ScrollInfinityManager::OnPointerUpAfterDrag(CayThongDecor& item) {
  if (_detection->CheckIn(item.RectTrans())) {
    detectArea->GetComponent<ItemOnCayThong>()->ShowItem(item.Image()->GetSprite());
  }
  isDragIn = false;
  StopPulse();
}

void ScrollInfinityManager::StopPulse() {
  Tweens::Kill(detectArea);
  detectArea->SetLocalScale(1);
}

}  // namespace Level7
