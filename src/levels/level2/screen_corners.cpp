#include "levels/level2/screen_corners.h"

namespace Level2 {

ScreenCorners GetPointOfCamera() {
  if (!Camera::Main()) {
    Log::Error("No camera found make sure you have tagged your camera with 'MainCamera'");
    return {};
  }
  const Rect visible = VisibleWorld();
  return {visible.min, visible.max};
}

}  // namespace Level2
