#pragma once

#include "engine/render/visual.h"
#include "engine/tween/tween.h"

namespace Engine {

// A visual with a colour, by which its picture is multiplied.
class TintedVisual : public Visual {
 public:
  void Describe(Fields& fields) override;

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

 private:
  Color _color;
};

// The target of these tweens is the visual, not its transform.
Tween Fade(Ref<TintedVisual> visual, float alpha, float seconds);
Tween Tint(Ref<TintedVisual> visual, Color color, float seconds);

}  // namespace Engine
