#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace Engine {

class DataNode;
class Texture;

// A picture, or a part of an atlas page. Cheap to copy; empty by default.
class Sprite {
 public:
  struct Data {
    // The file's name without folder and ending.
    std::string name;
    std::shared_ptr<Texture> texture;
    // In canvas units.
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    // The widths of the edges that keep their size when the picture is stretched.
    Vec2 borderMin;
    Vec2 borderMax;
    // The part that is not empty margin, as fractions of the size, and where that is in the
    // texture (whose v runs downwards).
    Rect content{{0, 0}, {1, 1}};
    Rect uv{{0, 1}, {1, 0}};
    bool opaque = false;
  };

  Sprite() = default;
  explicit Sprite(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

  // By asset name; empty when there is no such picture.
  static Sprite Find(const std::string& name);
  static Sprite FromData(const DataNode& node);
  // Over all of a texture, one canvas unit to a pixel.
  static Sprite FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});

  explicit operator bool() const { return _data != nullptr; }
  bool operator==(const Sprite&) const = default;
  // Throws for an empty sprite.
  const Data* operator->() const;

  // Its rectangle about its pivot, in canvas units.
  Rect Bounds() const;
  // The alpha, from 0 to 1, at a point given as fractions of the size.
  float AlphaAt(Vec2 fraction) const;

 private:
  std::shared_ptr<const Data> _data;
};

}  // namespace Engine
