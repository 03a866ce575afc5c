#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/screen.h"

namespace Engine {

// An orthographic camera. The one that was enabled last is the main camera.
class Camera : public Component {
 public:
  // Half the stage's height in world units, which shows canvases at their own size.
  static constexpr float kStandardSize = Screen::kStageSize.y * Screen::kCanvasScale / 2;

  static Ref<Camera> Main();

  void Describe(Fields& fields) override;

  float OrthographicSize() const { return _size; }
  void SetOrthographicSize(float size) { _size = size; }
  Color Background() const { return _background; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _size = kStandardSize;
  Color _background{0, 0, 0};
};

// Conversions through the main camera or, without one, a standard camera at the origin.
Affine WorldToScreen();
inline Vec2 WorldToScreen(Vec2 world) { return WorldToScreen() * world; }
inline Vec3 ScreenToWorld(Vec2 screen) { return {WorldToScreen().Inverse() * screen, 0}; }
// The part of the world that is on the screen.
Rect VisibleWorld();

}  // namespace Engine
