#pragma once

#include "engine/core/transform.h"

namespace Engine {

// The transform of a canvas element: a rectangle tied to its parent's by two anchors, which are
// fractions of the parent. Its size is the span between the anchors plus the size delta.
class RectTransform final : public Transform {
 public:
  void Describe(Fields& fields) override;

  // The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return Vec2(Offset()); }
  void SetAnchoredPosition(Vec2 position) { SetOffset({position, Offset().z}); }

  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta) { Change(_sizeDelta, sizeDelta); }
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
  Vec2 AnchorMin() const { return _anchors.min; }
  void SetAnchorMin(Vec2 anchor) { Change(_anchors.min, anchor); }
  Vec2 AnchorMax() const { return _anchors.max; }
  void SetAnchorMax(Vec2 anchor) { Change(_anchors.max, anchor); }

  Vec2 Size() const;
  // The rectangle in local coordinates, whose origin is the pivot.
  Rect LocalRect() const;
  // The smallest upright rectangle of the world that holds it.
  Rect WorldBounds() const;

 protected:
  Vec2 AnchorPoint() const override;

 private:
  Rect ParentRect() const;
  void Change(Vec2& field, Vec2 value);

  Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
  Vec2 _pivot{0.5f, 0.5f};
  Vec2 _sizeDelta;
};

}  // namespace Engine
