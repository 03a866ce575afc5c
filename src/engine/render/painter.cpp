/*
 * Turns fills, sprites and free polygons into clipped, premultiplied vertices for a draw list. The
 * drawing calls all end in DrawPolygon, which places the corners in the world, cuts them by the
 * chain of clips, applies the tint and only then converts to pixels. The transform and the
 * additive mode are state that holds for the calls that follow.
 */
#include "engine/render/painter.h"

#include "engine/core/transform.h"
#include "engine/render/draw_list.h"

namespace Engine {
namespace {

using Corner = Painter::Corner;

// Cuts away the part of a convex polygon where `depthOf` a corner is negative.
template <class DepthOf>
void Cut(std::vector<Corner>& polygon, const DepthOf& depthOf) {
  const auto isInside = [&](const Corner& corner) { return depthOf(corner.position) >= 0; };
  if (std::ranges::all_of(polygon, isInside)) return;

  std::vector<Corner> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    if (isInside(from)) kept.push_back(from);
    if (isInside(from) == isInside(to)) continue;
    // Depth changes linearly along the edge, so with depths 3 and -1 the cut lies at 3 / (3 + 1) =
    // 0.75 of the way. One end is inside and the other is not, so the divisor is never zero.
    const float t = depthOf(from.position) / (depthOf(from.position) - depthOf(to.position));
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.color, to.color, t),
                    Lerp(from.uv, to.uv, t)});
  }
  polygon = std::move(kept);
}

void ClipTo(std::vector<Corner>& polygon, const Clip& clip) {
  for (int axis = 0; axis < 2; ++axis) {
    Cut(polygon, [&](Vec2 world) { return (clip.fromWorld * world - clip.rect.min)[axis]; });
    Cut(polygon, [&](Vec2 world) { return (clip.rect.max - clip.fromWorld * world)[axis]; });
  }
}

}  // namespace

// Keeps a reference to the surroundings, so the shown visual must outlive the painter.
Painter::Painter(DrawList& list, const Affine& worldToPixels, const ShownVisual& shown)
    : _list(list),
      _worldToPixels(worldToPixels),
      _toWorld(shown.visual->transform().ToWorld()),
      _surroundings(shown.surroundings) {}

void Painter::Fill(const Rect& where, Color color) { DrawRect(nullptr, {}, where, color, true); }

void Painter::Draw(const Sprite& sprite, const Rect& where, Color color) {
  DrawPart(sprite, {{0, 0}, {1, 1}}, where, color);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& part, const Rect& where, Color color) {
  if (!sprite) return;
  const Sprite::Data& data = *sprite.operator->();
  // Only what lies inside the content is drawn: with content from 0.25 to 0.75 and the whole
  // sprite over 100 units, the quad covers 25 to 75.
  const Rect drawn = part.Intersection(data.content);
  if (drawn.IsEmpty()) return;
  const auto carried = [&drawn](const Rect& from, const Rect& to) {
    return Rect{to.At(from.FractionOf(drawn.min)), to.At(from.FractionOf(drawn.max))};
  };
  DrawRect(data.texture.get(), carried(data.content, data.uv), carried(part, where), color,
           data.opaque);
}

void Painter::DrawRect(Texture* texture, const Rect& uv, const Rect& where, Color color,
                       bool opaque) {
  const Corner corners[] = {{where.min, color, uv.min},
                            {{where.max.x, where.min.y}, color, {uv.max.x, uv.min.y}},
                            {where.max, color, uv.max},
                            {{where.min.x, where.max.y}, color, {uv.min.x, uv.max.y}}};
  DrawPolygon(texture, corners, opaque);
}

void Painter::DrawPolygon(Texture* texture, std::span<const Corner> corners, bool opaque) {
  // Kept between calls for their memory.
  static std::vector<Corner> polygon;
  static std::vector<Vertex> vertices;

  polygon.assign(corners.begin(), corners.end());
  for (Corner& corner : polygon) corner.position = _toWorld * corner.position;
  for (const Clip* clip = _surroundings.clip; clip; clip = clip->outer) ClipTo(polygon, *clip);

  vertices.clear();
  bool visible = false;
  for (const Corner& corner : polygon) {
    const Color color = corner.color * _surroundings.tint;
    const std::uint8_t alpha = ToByte(color.a);
    // Taken from the rounded byte rather than from color.a, so that the colour is premultiplied by
    // the alpha as rounded.
    const float weight = alpha / 255.0f;
    visible |= alpha > 0;
    // One corner that is not fully opaque, or additive mode, makes the whole polygon blend.
    opaque &= alpha == 255 && !_additive;
    // In additive mode the stored alpha is zero, which under premultiplied blending keeps what is
    // behind at full strength and adds the colour to it.
    vertices.push_back({_worldToPixels * corner.position,
                        {ToByte(color.r * weight), ToByte(color.g * weight),
                         ToByte(color.b * weight), _additive ? std::uint8_t{0} : alpha},
                        corner.uv});
  }
  if (visible && vertices.size() >= 3) _list.Add(texture, opaque, vertices);
}

}  // namespace Engine
