#pragma once

#include <vector>

#include "shell/prototype/item.h"

namespace ItemDragDropController {

// Gives the pieces their pictures and moves the one that is dragged.
class ItemController : public Component {
 public:
  static inline Ref<ItemController> Ins;
  static inline StaticEvent<Ref<SceneObject>> onDragItem;

  void Describe(Fields& fields) override;

  void Init();
  void DragItem(Ref<SceneObject> food);
  void OnDragItem(Ref<SceneObject> food) { onDragItem.Raise(food); }
  void AllowDragAll(bool allowDrag);
  void ProcessCuttingItem() {}

 protected:
  void Awake() override { Ins = this; }

 private:
  std::vector<Ref<Item>> _foodPieceList;
  std::vector<Sprite> _foodSpriteList;
};

}  // namespace ItemDragDropController
