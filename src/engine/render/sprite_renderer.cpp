/*
 * Draws its sprite around the object's origin in world units, tinted by its colour: 200 canvas
 * units at a scale of 0.01 are 2 world units.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/data/fields.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
  TintedVisual::Describe(fields);
  fields.Optional("sprite", _sprite);
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!_sprite) return;
  const Rect bounds = _sprite.Bounds();
  painter.Draw(_sprite, {bounds.min * Screen::kCanvasScale, bounds.max * Screen::kCanvasScale},
               GetColor());
}

}  // namespace Engine
