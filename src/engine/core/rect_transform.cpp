/*
 * Works out a rectangle's size, bounds and anchor point from its parent's rectangle and its own
 * anchors, pivot and size delta. Sizes are computed on each call, and a stretched element asks its
 * parent, which may ask its own in turn. Setters go through `Change`, which invalidates the
 * transform after the write.
 */
#include "engine/core/rect_transform.h"

#include "engine/data/fields.h"

namespace Engine {
namespace {

// A name, one point [x, y], or two corners [[x, y], [x, y]].
Rect ReadAnchors(const DataNode& node) {
  if (node.IsList()) {
    if (node.Items().size() == 2 && node.Items()[0].IsList()) {
      return {node.Items()[0].AsVec2(), node.Items()[1].AsVec2()};
    }
    return {node.AsVec2(), node.AsVec2()};
  }
  const int index = node.AsChoice({"bottom-left", "bottom", "bottom-right", "left", "center",
                                   "right", "top-left", "top", "top-right", "stretch"});
  if (index == 9) return {{0, 0}, {1, 1}};
  // The names run row by row from the bottom, three to a row. "right" is index 5, so column 2 and
  // row 1, which gives (1, 0.5).
  const Vec2 point = Vec2(index % 3, index / 3) / 2.0f;
  return {point, point};
}

}  // namespace

void RectTransform::Describe(Fields& fields) {
  Transform::Describe(fields);
  fields.Optional("size", _sizeDelta);
  fields.Optional("pivot", _pivot);
  fields.Optional("anchor", _anchors, ReadAnchors);
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = ParentTransform();
  // Without a parent that has a rectangle, anchors of any value fall on the origin and the size is
  // the delta alone.
  return parent && parent->object().HasRect() ? parent->rect().LocalRect() : Rect{};
}

Vec2 RectTransform::Size() const {
  // Anchors that coincide span nothing, so the walk up through the parents can be skipped.
  if (_anchors.min == _anchors.max) return _sizeDelta;
  return ParentRect().Size() * _anchors.Size() + _sizeDelta;
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  // A size of (100, 40) with the pivot at (0.5, 0) reaches from (-50, 0) to (50, 40).
  return {-size * _pivot, size * (Vec2(1) - _pivot)};
}

Rect RectTransform::WorldBounds() const {
  const Rect local = LocalRect();
  const Affine toWorld = ToWorld();
  // Each side adds its extent along x and y whatever its direction. A 100 by 40 rectangle turned
  // by 90 degrees gets bounds of 40 by 100.
  const Vec2 size = glm::abs(toWorld.x * local.Width()) + glm::abs(toWorld.y * local.Height());
  return Rect::Around(toWorld * local.Center(), size);
}

Vec2 RectTransform::AnchorPoint() const { return ParentRect().At(_anchors.At(_pivot)); }

void RectTransform::Change(Vec2& field, Vec2 value) {
  field = value;
  Invalidate();
}

}  // namespace Engine
