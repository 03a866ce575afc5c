#include "levels/level2/screen_corners.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/world.h"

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

// Hidden ones too: the advert layer shows and hides its banner whenever it likes.
constexpr std::string_view kCornerNames[] = {"BackButton", "StarCounter", "LocalAdBanner"};
// A little air between a creature and a corner.
constexpr float kGap = 0.1f;
// How far short of a corner a way that would meet it stops.
constexpr float kShortOfCorner = 0.01f;

// What it draws, where a holder such as the banner's view spans the screen.
std::optional<Rect> DrawnBounds(SceneObject& object) {
  std::optional<Rect> bounds;
  for (const Ref<Graphic>& graphic : object.GetComponentsInChildren<Graphic>()) {
    if (!graphic->object().HasRect()) continue;
    const Rect drawn = graphic->rect().WorldBounds();
    bounds = bounds ? bounds->Union(drawn) : drawn;
  }
  return bounds;
}

// Whether the way goes no deeper into the rectangle than where it starts, inside: the depth, the
// distance to the nearest edge, only falls along a straight line once it stops rising.
bool GoesNoDeeper(Vec2 a, Vec2 along, const Rect& rect) {
  const float depths[] = {a.x - rect.min.x, rect.max.x - a.x, a.y - rect.min.y, rect.max.y - a.y};
  const float slopes[] = {along.x, -along.x, along.y, -along.y};
  const float depth = std::ranges::min(depths);
  for (int edge = 0; edge < 4; ++edge) {
    if (depths[edge] <= depth + 1e-4f && slopes[edge] <= 0) return true;
  }
  return false;
}

// Where along the way from `a` to `b`, from 0 to 1, it comes into the rectangle. From inside,
// where the net may have pulled it, it may leave but not go deeper.
std::optional<float> Entering(Vec2 a, Vec2 b, const Rect& rect) {
  const Vec2 along = b - a;
  if (rect.Contains(a)) return GoesNoDeeper(a, along, rect) ? std::nullopt : std::optional(0.0f);
  float enter = 0;
  float leave = 1;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::abs(along[axis]) < 1e-6f) {
      if (a[axis] < rect.min[axis] || a[axis] > rect.max[axis]) return std::nullopt;
      continue;
    }
    float t0 = (rect.min[axis] - a[axis]) / along[axis];
    float t1 = (rect.max[axis] - a[axis]) / along[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

}  // namespace

GameCorners::GameCorners(Vec2 halfSize, Vec2 pulled) {
  std::vector<Ref<SceneObject>> found(std::size(kCornerNames));
  World::Get().Visit([&](SceneObject& object) {
    for (std::size_t i = 0; i < found.size(); ++i) {
      if (!found[i] && object.Name() == kCornerNames[i]) found[i] = object;
    }
  });
  const Vec2 keep = halfSize + kGap;
  for (const Ref<SceneObject>& corner : found) {
    if (!corner) continue;
    if (const auto bounds = DrawnBounds(*corner)) {
      Rect kept = bounds->Grown(keep + Vec2(pulled.x, 0));
      kept.max.y += pulled.y;
      _kept.push_back(kept);
    }
  }
}

bool GameCorners::KeepsClear(Vec2 from, Vec2 to) const {
  return std::ranges::none_of(
      _kept, [&](const Rect& kept) { return Entering(from, to, kept).has_value(); });
}

Vec2 GameCorners::ClearUpTo(Vec2 from, Vec2 to) const {
  float clear = 1;
  for (const Rect& kept : _kept) {
    if (const auto enter = Entering(from, to, kept)) clear = std::min(clear, *enter);
  }
  const float length = glm::distance(from, to);
  if (clear == 1 || length < kShortOfCorner) return clear == 1 ? to : from;
  return from + (to - from) * std::max(0.0f, clear - kShortOfCorner / length);
}

}  // namespace Level2
