#pragma once

#include "engine/render/camera.h"
#include "engine/render/visual.h"

namespace Engine {

// The root of a user interface. The outermost canvas keeps its rectangle over the view, at the
// canvas scale; one inside another only gives its branch a place in the drawing order.
class Canvas : public Visual {
 public:
  void OnFieldsBound() override { Fit(); }

  // The canvas stays in front of this camera; without one it stays at the world's origin.
  Ref<Camera> WorldCamera() const { return _camera; }
  void SetWorldCamera(Ref<Camera> camera) { _camera = camera; }

 protected:
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit();

  Ref<Camera> _camera;
};

}  // namespace Engine
