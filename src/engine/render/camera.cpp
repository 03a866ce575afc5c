/*
 * Keeps the enabled cameras in order and derives the mapping between world and screen from the
 * latest. When that one is disabled, the one enabled before it takes over.
 */
#include "engine/render/camera.h"

#include "engine/core/transform.h"
#include "engine/data/fields.h"

namespace Engine {
namespace {

struct Cameras {
  std::vector<Ref<Camera>> enabled;
};

}  // namespace

Ref<Camera> Camera::Main() {
  const auto& enabled = PerRun<Cameras>().enabled;
  return enabled.empty() ? nullptr : enabled.back();
}

void Camera::Describe(Fields& fields) {
  fields.Optional("size", _size);
  fields.Optional("background", _background);
}

void Camera::OnEnable() { PerRun<Cameras>().enabled.emplace_back(this); }
void Camera::OnDisable() { std::erase(PerRun<Cameras>().enabled, Ref<Camera>(this)); }

Affine WorldToScreen() {
  const Ref<Camera> camera = Camera::Main();
  // A smaller size shows less of the world, enlarged: half the standard size gives a zoom of 2.
  const float zoom = camera ? Camera::kStandardSize / camera->OrthographicSize() : 1;
  const float scale = Screen::PixelsPerCanvasUnit() / Screen::kCanvasScale * zoom;
  const Vec2 center = camera ? Vec2(PositionOf(camera)) : Vec2();
  // The shift puts the camera's position at the middle of the screen.
  return {{scale, 0}, {0, scale}, Screen::Size() / 2.0f - center * scale};
}

Rect VisibleWorld() {
  return {ScreenToWorld(Screen::Viewport().min), ScreenToWorld(Screen::Viewport().max)};
}

}  // namespace Engine
