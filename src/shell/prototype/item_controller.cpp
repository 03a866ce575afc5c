/*
 * Gives each food piece its sprite and puts the dragged piece under the pointer. Init must run
 * before drags have an effect, since it subscribes DragItem to the event that Item raises.
 */
#include "shell/prototype/item_controller.h"

namespace ItemDragDropController {

void ItemController::Describe(Fields& fields) {
  fields.Required("_foodPieceList", _foodPieceList);
  fields.Required("_foodSpriteList", _foodSpriteList);
  fields.Action("Init", [this] { Init(); });
  fields.Action("AllowDragAll", [this] { AllowDragAll(true); });
}

void ItemController::Init() {
  onDragItem.Add(this, &ItemController::DragItem);
  // Pieces and sprites are paired by index, so with unequal lists no sprite is set; dragging is
  // subscribed all the same.
  if (_foodPieceList.size() != _foodSpriteList.size()) return;
  for (std::size_t i = 0; i < _foodPieceList.size(); ++i) {
    _foodPieceList[i]->object().GetOrAddComponent<Image>()->SetSprite(_foodSpriteList[i]);
  }
}

void ItemController::DragItem(Ref<SceneObject> food) {
  if (!food) return;
  food->GetComponent<Item>()->AllowDrag(false);
  food->transform().SetPositionXY(Input::PointerWorldPosition());
}

void ItemController::AllowDragAll(bool allowDrag) {
  for (const Ref<Item>& piece : _foodPieceList) piece->AllowDrag(allowDrag);
}

}  // namespace ItemDragDropController
