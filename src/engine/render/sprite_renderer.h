#pragma once

#include "engine/render/sprite.h"
#include "engine/render/tinted_visual.h"

namespace Engine {

// Draws a sprite about its pivot, in the world: 100 canvas units to a world unit.
class SpriteRenderer : public TintedVisual {
 public:
  void Describe(Fields& fields) override;
  void Draw(Painter& painter) override;

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

 private:
  Sprite _sprite;
};

}  // namespace Engine
