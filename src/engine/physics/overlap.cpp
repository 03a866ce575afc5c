#include "engine/physics/overlap.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace Engine {
namespace {

// The corners are filled in by hand: the overlap test needs no winding or normals, and `Set`
// asserts on a box that is scaled to nothing.
b2PolygonShape ToBox2D(const Collider2D::Corners& corners) {
  b2PolygonShape shape;
  shape.m_radius = 0;
  for (const Vec2& corner : corners) shape.m_vertices[shape.m_count++].Set(corner.x, corner.y);
  return shape;
}

b2CircleShape ToBox2D(const Collider2D::Circle& circle) {
  b2CircleShape shape;
  shape.m_p.Set(circle.center.x, circle.center.y);
  shape.m_radius = circle.radius;
  return shape;
}

}  // namespace

bool Overlap(const Collider2D::Shape& first, const Collider2D::Shape& second) {
  return std::visit(
      [](const auto& one, const auto& other) {
        const auto a = ToBox2D(one);
        const auto b = ToBox2D(other);
        b2Transform world;
        world.SetIdentity();
        return b2TestOverlap(&a, 0, &b, 0, world, world);
      },
      first, second);
}

}  // namespace Engine
