/*
 * Draws a texture over the whole rectangle, and nothing while it is missing or has no width.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace Engine {

void RawImage::Draw(Painter& painter) {
  if (!_texture || _texture->Width() == 0) return;
  painter.Draw(Sprite::FromTexture(_texture), rect().LocalRect(), GetColor());
}

}  // namespace Engine
