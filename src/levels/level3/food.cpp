/*
 * Makes a dragged food block the listed foods, itself included, until its return has ended. The
 * plate piece does the dragging and returning.
 */
#include "levels/level3/food.h"

#include "levels/level3/level3_controller.h"

namespace Level3 {

void Food::Init(int id, Ref<SceneObject> plate, Ref<SceneObject> dragParent,
                Ref<ORU::UIExtend::ScrollInfinity> scrollInfinity, const Sprite& itemSprite,
                std::string itemType) {
  Setup(id, plate, dragParent, scrollInfinity, itemSprite, std::move(itemType));
}

void Food::OnBeginDrag(const PointerEvent& event) {
  // Checked before blocking, so a refused drag leaves the strip as it was.
  if (!CanBeginDrag()) return;
  PlatePiece::OnBeginDrag(event);
  Level3_Controller::Ins->BlockAllItem();
}

void Food::OnReturnStart() { object().Hide(); }

void Food::OnReturnEnd() {
  object().Show();
  Level3_Controller::Ins->RemoveBlockAllItem();
}

}  // namespace Level3
