#pragma once

#include "levels/level3/plate_piece.h"

namespace Level3 {

// A raw food on a plate of the food strip; the child drops it on the table.
class Food : public PlatePiece, public PressHandler {
 public:
  void Init(int id, Ref<SceneObject> plate, Ref<SceneObject> dragParent,
            Ref<ORU::UIExtend::ScrollInfinity> scrollInfinity, const Sprite& itemSprite,
            std::string itemType);

  void OnBeginDrag(const PointerEvent& event) override;

 protected:
  // Hidden on the way back, so that it seems to land on its plate.
  void OnReturnStart() override;
  void OnReturnEnd() override;
};

}  // namespace Level3
