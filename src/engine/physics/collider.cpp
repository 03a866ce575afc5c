/*
 * Registers colliders with the run's physics world while they are enabled, and works out their
 * shapes in world space. The shape is computed anew from the transform at each call, so a moved
 * object needs no update here.
 */
#include "engine/physics/collider.h"

#include "engine/core/rect_transform.h"
#include "engine/data/fields.h"
#include "engine/physics/physics_world.h"

namespace Engine {

void Collider2D::Describe(Fields& fields) {
  fields.Optional("layer", layer);
  fields.Optional("offset", offset);
}

void Collider2D::OnEnable() { PerRun<PhysicsWorld>().Add(*this); }
void Collider2D::OnDisable() { PerRun<PhysicsWorld>().Remove(*this); }

void BoxCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Optional("size", size);
}

void BoxCollider2D::OnFieldsBound() {
  // `WorldShape` falls back on the object's rectangle when no size is given, so one of the two
  // must exist.
  if (!size && !object().HasRect()) throw std::invalid_argument("expected a 'size' or a rect");
}

Collider2D::Shape BoxCollider2D::WorldShape() const {
  const Rect box = size ? Rect::Around({}, *size) : rect().LocalRect();
  const Affine toWorld = transform().ToWorld();
  Corners corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  // The offset is added before the transform, so it turns and scales with the object.
  for (Vec2& corner : corners) corner = toWorld * (box.At(corner) + offset);
  return corners;
}

void CircleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields.Required("radius", radius);
}

Collider2D::Shape CircleCollider2D::WorldShape() const {
  const Affine toWorld = transform().ToWorld();
  // A circle stays a circle under uneven scaling and takes the larger scale: radius 2 scaled by 1
  // and 3 becomes 6.
  return Circle{toWorld * offset,
                radius * std::max(glm::length(toWorld.x), glm::length(toWorld.y))};
}

}  // namespace Engine
