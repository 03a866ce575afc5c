/*
 * Reads a visual's colour from data and animates it through its accessors. Fade changes alpha
 * alone, but Tint writes alpha too, so both at once compete for it.
 */
#include "engine/render/tinted_visual.h"

#include "engine/data/fields.h"

namespace Engine {

void TintedVisual::Describe(Fields& fields) {
  Visual::Describe(fields);
  fields.Optional("color", _color);
}

Tween Fade(Ref<TintedVisual> visual, float alpha, float seconds) {
  return TweenProperty(*visual, &TintedVisual::Alpha, &TintedVisual::SetAlpha, alpha, seconds);
}

Tween Tint(Ref<TintedVisual> visual, Color color, float seconds) {
  return TweenProperty(*visual, &TintedVisual::GetColor, &TintedVisual::SetColor, color, seconds);
}

}  // namespace Engine
