#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// An angle in degrees brought into [0, 360). Rounding noise round a full turn reads as 0.
inline float WrapDegrees(float angle) {
  constexpr float kNoise = 1e-3f;
  angle -= 360 * glm::floor(angle / 360);
  return angle < kNoise || angle > 360 - kNoise ? 0 : angle;
}

// The shortest turn from one angle to another, in (-180, 180].
inline float ShortestTurn(float from, float to) {
  const float turn = WrapDegrees(to - from);
  return turn > 180 ? turn - 360 : turn;
}

// An axis-aligned rectangle. Its lower edges are inside, its upper edges outside.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0f, center + size / 2.0f};
  }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }

  // The point at `fraction` of the way from the lower left to the upper right corner.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 FractionOf(Vec2 point) const { return (point - min) / Size(); }

  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Rect Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

// A 2D transformation: where the two axes and the origin go.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 axis{glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
  }

  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
  }
  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  float Determinant() const { return Cross(x, y); }

  // Only meaningful when the determinant is not 0.
  Affine Inverse() const {
    Affine inverse{Vec2{y.y, -x.y} / Determinant(), Vec2{-y.x, x.x} / Determinant()};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};

}  // namespace Engine
