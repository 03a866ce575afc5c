#pragma once

#include <span>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

class DrawList;

// What a `Visual` draws with. Coordinates are those of its object until `SetTransform`; the tint
// and the clip of its surroundings are applied to everything.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Color color;
    Vec2 uv;
  };

  Painter(DrawList& list, const Affine& worldToPixels, const ShownVisual& shown);

  const Affine& ToWorld() const { return _toWorld; }
  void SetTransform(const Affine& toWorld) { _toWorld = toWorld; }
  // Adds light to what is there instead of covering it.
  void SetAdditive(bool additive) { _additive = additive; }

  void Fill(const Rect& where, Color color);
  void Draw(const Sprite& sprite, const Rect& where, Color color);
  // Stretches `part` of the sprite, given as fractions of its size, over `where`.
  void DrawPart(const Sprite& sprite, const Rect& part, const Rect& where, Color color);
  // A convex polygon; `texture` may be null.
  void DrawPolygon(Texture* texture, std::span<const Corner> corners, bool opaque = false);

 private:
  void DrawRect(Texture* texture, const Rect& uv, const Rect& where, Color color, bool opaque);

  DrawList& _list;
  Affine _worldToPixels;
  Affine _toWorld;
  const Surroundings& _surroundings;
  bool _additive = false;
};

}  // namespace Engine
