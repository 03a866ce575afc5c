#include "levels/level2/screen_corners.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Level2 {

ScreenCorners GetPointOfCamera() {
  if (!Camera::Main()) {
    Log::Error("No camera found make sure you have tagged your camera with 'MainCamera'");
    return {};
  }
  const Rect visible = VisibleWorld();
  return {visible.min, visible.max};
}

namespace {

// The game's corners, in world units from the screen's edges; as the gameplay scene lays them out.
constexpr float kTopCornersDepth = 2;
constexpr float kBackButtonWidth = 2;
constexpr float kStarCounterWidth = 3.65f;
constexpr float kBannerWidth = 7.6f;
constexpr float kBannerHeight = 0.9f;
// A little air between a creature and a corner.
constexpr float kGap = 0.1f;

// Whether the straight way from `a` to `b` passes through the rectangle.
bool Meets(Vec2 a, Vec2 b, const Rect& rect) {
  const Vec2 along = b - a;
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(along[axis]) < 1e-6f) {
      if (a[axis] < rect.min[axis] || a[axis] > rect.max[axis]) return false;
      continue;
    }
    float t0 = (rect.min[axis] - a[axis]) / along[axis];
    float t1 = (rect.max[axis] - a[axis]) / along[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

// The back button, the star counter and the advert banner.
std::array<Rect, 3> GameCorners(const ScreenCorners& screen) {
  const Vec2 lb = screen.leftBottom;
  const Vec2 rt = screen.rightTop;
  const float middle = (lb.x + rt.x) / 2;
  return {
      Rect{{lb.x, rt.y - kTopCornersDepth}, {lb.x + kBackButtonWidth, rt.y}},
      Rect{{rt.x - kStarCounterWidth, rt.y - kTopCornersDepth}, rt},
      Rect{{middle - kBannerWidth / 2, lb.y}, {middle + kBannerWidth / 2, lb.y + kBannerHeight}}};
}

}  // namespace

bool KeepsClearOfGameCorners(Vec2 from, Vec2 to, Vec2 halfSize, const ScreenCorners& screen) {
  const Vec2 keep = halfSize + kGap;
  for (const Rect& corner : GameCorners(screen)) {
    if (Meets(from, to, {corner.min - keep, corner.max + keep})) return false;
  }
  return true;
}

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
