/*
 * Fits the outermost canvas to the view, writing its rectangle only when size, scale or position
 * differ.
 */
#include "engine/ui/canvas.h"

#include "engine/core/rect_transform.h"

namespace Engine {

void Canvas::Fit() {
  if (const auto parent = object().Parent(); parent && parent->GetComponentInParent<Canvas>()) {
    return;
  }
  // Only x and y follow the camera; the canvas stays at z = 0.
  const Vec3 center = _camera ? Vec3(Vec2(PositionOf(_camera)), 0) : Vec3();
  const Vec3 scale(Screen::kCanvasScale);
  RectTransform& own = rect();
  if (own.SizeDelta() == Screen::ViewSize() && own.LocalScale() == scale &&
      own.Position() == center) {
    return;
  }
  own.SetSizeDelta(Screen::ViewSize());
  own.SetLocalScale(scale);
  own.SetPosition(center);
}

}  // namespace Engine
