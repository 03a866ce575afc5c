/*
 * Links the decoration strip with the tree through two CayThongDecor callbacks. While an item is
 * dragged, its rectangle is passed to the detection; on release the same detection decides whether
 * the item's sprite goes to ItemOnCayThong. Awake has to run before either callback, since it
 * creates the detection they use.
 */
#include "levels/level7/scroll_infinity_manager.h"

#include "levels/level7/cay_thong_decor.h"
#include "levels/level7/item_on_cay_thong.h"
#include "shell/kit/gameplay_canvas.h"

namespace Level7 {
namespace {

constexpr float kPulseScale = 1.03f;

}  // namespace

void ScrollInfinityManager::Describe(Fields& fields) {
  fields.Required("scrollInfinity", scrollInfinity);
  fields.Required("detectArea", detectArea);
}

void ScrollInfinityManager::Awake() {
  Ins = this;
  canvas = GameplayCanvas(*this);
  _detection.emplace(detectArea, canvas->transform().LocalScale().x, kPulseScale);
  CayThongDecor::OnPointerUpAfterDrag.Set(this, &ScrollInfinityManager::OnPointerUpAfterDrag);
  CayThongDecor::OnItemDragging.Set(this, &ScrollInfinityManager::OnItemDragging);
}

void ScrollInfinityManager::GetAllItems(const std::vector<Sprite>& itemSpriteList) {
  const SceneObject& mask = *scrollInfinity->object().Child(0);
  for (int i = 0; i < mask.ChildCount(); ++i) {
    // Child i of the mask has its picture on its own child 0. at() throws if the strip has more
    // items than sprites; spare sprites are left out.
    mask.Child(i)->Child(0)->GetComponent<Image>()->SetSprite(itemSpriteList.at(i));
  }
}

void ScrollInfinityManager::OnItemDragging(CayThongDecor& item) {
  _detection->Hover(item.RectTrans());
}

void ScrollInfinityManager::OnPointerUpAfterDrag(CayThongDecor& item) {
  if (_detection->CheckIn(item.RectTrans())) {
    detectArea->GetComponent<ItemOnCayThong>()->ShowItem(item.Image()->GetSprite());
  }
  _detection->Rest();
}

}  // namespace Level7
