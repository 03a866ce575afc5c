#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace Engine {

class Texture;

// A whole texture, such as a video's, stretched over the rectangle.
class RawImage : public Graphic {
 public:
  void Draw(Painter& painter) override;

  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

 private:
  std::shared_ptr<Texture> _texture;
};

}  // namespace Engine
