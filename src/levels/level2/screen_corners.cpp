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

namespace Level2 {
namespace {

// The game's corners, in world units from the screen's edges; as the gameplay scene lays them out.
constexpr float kTopCornersDepth = 2;
constexpr float kBackButtonWidth = 2;
constexpr float kStarCounterWidth = 3.65f;
constexpr float kBannerHeight = 0.9f;
// A finger's breadth of air.
constexpr float kGap = 0.1f;

}  // namespace

ClearSky ClearSkyFor(const ScreenCorners& screen, Vec2 halfSize) {
  const Vec2 lb = screen.leftBottom;
  const Vec2 rt = screen.rightTop;
  const Vec2 keep = halfSize + kGap;
  ClearSky sky;
  sky.open = {{lb.x + keep.x, lb.y + kBannerHeight + keep.y},
              {rt.x - keep.x, rt.y - kTopCornersDepth - keep.y}};
  sky.crossFromX = lb.x + kBackButtonWidth + keep.x;
  sky.crossToX = rt.x - kStarCounterWidth - keep.x;
  return sky;
}

}  // namespace Level2
