#pragma once

#include "engine/prelude.h"

namespace Level5 {

// Puts a dragged item's x and y under the finger; its depth stays.
inline void FollowPointer(Transform& item, Vec2 screenPoint) {
  item.SetPositionXY(Vec2(ScreenToWorld(screenPoint)));
}

// Lets the finger through a whole item, or takes it again.
inline void SetTouchable(CanvasGroup& group, bool touchable) {
  group.SetBlocksRaycasts(touchable);
  group.SetInteractable(touchable);
}

}  // namespace Level5
