#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/transform.h"

namespace Engine {

// A trigger area. It stops nothing; it reports overlaps and answers point tests. Its measures are
// in the object's local units, so it moves, turns and scales with the object.
class Collider2D : public Component {
 public:
  using Corners = std::array<Vec2, 4>;
  struct Circle {
    Vec2 center;
    float radius;
  };
  using Shape = std::variant<Corners, Circle>;

  void Describe(Fields& fields) override;

  virtual Shape WorldShape() const = 0;
  const std::string& Tag() const { return object().Tag(); }

  std::string layer = "Default";
  Vec2 offset;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;
  Shape WorldShape() const override;

  // Without one, the box is the object's rectangle.
  std::optional<Vec2> size;
};

class CircleCollider2D : public Collider2D {
 public:
  void Describe(Fields& fields) override;
  Shape WorldShape() const override;

  float radius = 0;
};

// A component that implements this hears of the colliders of its own object and, when that object
// has a body, of those below it. Neither side needs a body; colliders of one body ignore each
// other.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider2D& /*other*/) {}
  // In every later physics step of the overlap.
  virtual void OnTriggerStay(Collider2D& /*other*/) {}
  // Also, at once, when either collider is hidden or destroyed.
  virtual void OnTriggerExit(Collider2D& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace Engine
