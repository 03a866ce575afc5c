/*
 * Stores an offset, angles and a scale relative to the parent and derives the world pose from them
 * when it is read. The setters change the local values and mark this transform and those below it
 * stale. Settled rebuilds a stale one from its parent and caches the result. World-space setters
 * first convert into the parent's space, then go through the local setters.
 */
#include "engine/core/transform.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/data/fields.h"

namespace Engine {
namespace {

// Reads the angles out of the matrix of y * x * z, which glm indexes by column, then row. The
// entries for y and z share the factor cos x, which cancels in atan2.
Vec3 EulerAnglesOf(glm::quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = -m[2][1];
  // Rounding can carry the sine just past 1, where asin gives NaN.
  Vec3 radians{glm::asin(glm::clamp(sinX, -1.0f, 1.0f)), 0, 0};
  if (glm::abs(sinX) < 0.99999f) {
    radians.y = std::atan2(m[2][0], m[2][2]);
    radians.z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x at 90 or -90 degrees, y and z turn about the same axis. All of the turn goes to y and
    // z stays 0, so (90, 30, 10) reads back as (90, 20, 0).
    radians.y = std::atan2(-m[0][2], m[0][0]);
  }
  const Vec3 degrees = glm::degrees(radians);
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

// `value` over `divisor`, and `otherwise` along the axes where the divisor is 0.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 otherwise) {
  for (int axis = 0; axis < 3; ++axis) {
    value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : otherwise[axis];
  }
  return value;
}

}  // namespace

void Transform::Describe(Fields& fields) {
  fields.Optional("pos", _offset);
  // A lone number is a turn about z.
  fields.Optional("rot", _angles, [](const DataNode& node) {
    return node.IsScalar() ? Vec3(0, 0, node.AsFloat()) : node.AsVec3();
  });
  fields.Optional("scale", _scale, [](const DataNode& node) {
    return node.IsScalar() ? Vec3(node.AsFloat()) : node.AsVec3(1);
  });
}

glm::quat Transform::RotationOf(Vec3 eulerAngles) {
  const Vec3 radians = glm::radians(eulerAngles);
  const glm::quat aboutZ = glm::angleAxis(radians.z, Vec3(0, 0, 1));
  if (radians.x == 0 && radians.y == 0) return aboutZ;
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         aboutZ;
}

const Transform* Transform::ParentTransform() const {
  const SceneObject* parent = object()._parent;
  return parent ? &parent->transform() : nullptr;
}

// A stale transform has only stale ones below it, so the walk can stop there.
void Transform::Invalidate() {
  if (std::exchange(_stale, true)) return;
  for (const auto& child : object().ChildList()) child->transform().Invalidate();
}

const Transform::Derived& Transform::Settled() const {
  if (!_stale) return _derived;
  Pose pose{LocalPosition(), RotationOf(_angles), _scale};
  glm::mat3 axes = glm::mat3_cast(pose.rotation);
  // Scaling the columns applies the scale before the rotation. Under an unevenly scaled parent the
  // axes can hold a skew that the separate rotation and scale of the pose cannot.
  for (int axis = 0; axis < 3; ++axis) axes[axis] *= _scale[axis];
  if (const Transform* parent = ParentTransform()) {
    // This settles the parent too, so a fresh transform does not end up below a stale one;
    // Invalidate relies on that to stop early. A child at x 3 under a parent at x 10 with scale 2
    // lands at 16.
    const Derived& above = parent->Settled();
    pose = {above.pose.position + above.axes * pose.position, above.pose.rotation * pose.rotation,
            above.pose.scale * pose.scale};
    axes = above.axes * axes;
  }
  _stale = false;
  return _derived = {pose, axes};
}

void Transform::SetOffset(Vec3 offset) {
  _offset = offset;
  Invalidate();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetLocalScale(Vec3 scale) {
  _scale = scale;
  Invalidate();
}

// Goes through the rotation, so the result can differ from the angles that were set: (100, 0, 0)
// reads back as (80, 180, 180).
Vec3 Transform::LocalEulerAngles() const { return EulerAnglesOf(RotationOf(_angles)); }
Vec3 Transform::EulerAngles() const { return EulerAnglesOf(Rotation()); }

void Transform::SetLocalEulerAngles(Vec3 angles) {
  _angles = angles;
  Invalidate();
}

void Transform::SetRotation(glm::quat rotation) {
  if (const Transform* parent = ParentTransform()) {
    rotation = glm::inverse(parent->Rotation()) * rotation;
  }
  SetLocalEulerAngles(EulerAnglesOf(rotation));
}

void Transform::SetWorldPose(const Pose& pose) {
  const Transform* parent = ParentTransform();
  SetPosition(pose.position);
  SetRotation(pose.rotation);
  // Where the parent's scale is 0 no local scale can give the wanted one, so that axis keeps its
  // own. Otherwise a wanted 6 under a parent of 2 becomes 3.
  SetLocalScale(parent ? Divide(pose.scale, parent->WorldPose().scale, _scale) : pose.scale);
}

Affine Transform::ToWorld() const {
  const Derived& derived = Settled();
  return {Vec2(derived.axes[0]), Vec2(derived.axes[1]), Vec2(derived.pose.position)};
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Position() + Settled().axes * local; }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = ParentTransform();
  const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  // Undoes the steps of Settled in reverse: the parents from the root down, then position,
  // rotation and scale.
  return Divide(glm::inverse(RotationOf(_angles)) * (inParent - LocalPosition()), _scale, {});
}

}  // namespace Engine
