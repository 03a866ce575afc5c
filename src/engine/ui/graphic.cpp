/*
 * Tests whether a world point falls on a graphic: the point is taken into local space, checked
 * against the padded rectangle, then passed to IsSolidAt, which a derived class may narrow.
 */
#include "engine/ui/graphic.h"

#include "engine/data/fields.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
  TintedVisual::Describe(fields);
  fields.Optional("raycastTarget", _raycastTarget);
  fields.Optional("hitPadding", _hitPadding);
}

void Graphic::OnFieldsBound() {
  if (!object().HasRect()) throw std::logic_error("expected a 'rect' on " + object().Path());
}

bool Graphic::IsHit(Vec2 world) const {
  if (!_raycastTarget) return false;
  const Affine toWorld = transform().ToWorld();
  // A transform scaled to zero has no inverse, so it must be ruled out first.
  if (toWorld.Determinant() == 0) return false;
  const Vec2 local = toWorld.Inverse() * world;
  return rect().LocalRect().Grown(_hitPadding).Contains(local) && IsSolidAt(local);
}

}  // namespace Engine
