/*
 * Finds sprites by name through the atlases, wraps whole textures as sprites, and answers for
 * their bounds and alpha. Those answers go through the arrow operator first, which throws on an
 * empty sprite, and then read the data directly.
 */
#include "engine/render/sprite.h"

#include "engine/data/data_node.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace Engine {

Sprite Sprite::Find(const std::string& name) { return Atlases::FindSprite(name); }

Sprite Sprite::FromData(const DataNode& node) {
  // Null data means no sprite, while an unknown name is an error.
  if (node.IsNull()) return {};
  Sprite sprite = Find(node.AsAssetName());
  if (!sprite) node.Fail("expected a sprite, but there is no '" + node.AsAssetName() + "'");
  return sprite;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot) {
  return Sprite(
      {.texture = texture, .size = texture->Size(), .pivot = pivot, .opaque = texture->IsOpaque()});
}

const Sprite::Data* Sprite::operator->() const {
  if (!_data) throw std::logic_error("An empty sprite was used");
  return _data.get();
}

Rect Sprite::Bounds() const {
  const Vec2 corner = -(*this)->size * _data->pivot;
  return {corner, corner + _data->size};
}

float Sprite::AlphaAt(Vec2 fraction) const {
  if (!(*this)->content.Contains(fraction)) return 0;
  const Vec2 size = _data->texture->Size();
  // Without the clamp the far edge would fall one pixel outside: 64 on a texture 64 wide becomes
  // 63.
  const glm::ivec2 pixel =
      glm::clamp(_data->uv.At(_data->content.FractionOf(fraction)) * size, Vec2(0), size - 1.0f);
  return _data->texture->AlphaAt(pixel) / 255.0f;
}

}  // namespace Engine
