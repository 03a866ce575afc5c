#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

// Where an object is. Transforms are 3D and are drawn flat, so a half turn about y mirrors.
// Angles are degrees, applied about z, then x, then y, and read back in [0, 360).
class Transform : public Component {
 public:
  struct Pose {
    Vec3 position;
    glm::quat rotation;
    Vec3 scale;
  };

  void Describe(Fields& fields) override;
  void OnFieldsBound() override { Invalidate(); }

  Vec3 LocalPosition() const { return _offset + Vec3(AnchorPoint(), 0); }
  void SetLocalPosition(Vec3 position) { SetOffset(position - Vec3(AnchorPoint(), 0)); }
  Vec3 Position() const { return Settled().pose.position; }
  void SetPosition(Vec3 position);
  // Keeps the depth.
  void SetPositionXY(Vec2 position) { SetPosition({position, Position().z}); }

  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vec3 angles);
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 angles) { SetRotation(RotationOf(angles)); }
  glm::quat Rotation() const { return Settled().pose.rotation; }
  void SetRotation(glm::quat rotation);
  static glm::quat RotationOf(Vec3 eulerAngles);

  // The object's x axis in the world; scale plays no part.
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  // The scale is the product of the scales from the root down.
  Pose WorldPose() const { return Settled().pose; }
  void SetWorldPose(const Pose& pose);

  // From local to world coordinates, as drawn.
  Affine ToWorld() const;
  Vec3 TransformPoint(Vec3 local) const;
  // An axis that is scaled to nothing gives 0.
  Vec3 InverseTransformPoint(Vec3 world) const;

 protected:
  struct Derived {
    Pose pose;
    glm::mat3 axes;
  };

  // The point of the parent from which the offset is measured.
  virtual Vec2 AnchorPoint() const { return {}; }
  const Transform* ParentTransform() const;
  Vec3 Offset() const { return _offset; }
  void SetOffset(Vec3 offset);
  void Invalidate();

 private:
  friend class SceneObject;
  const Derived& Settled() const;

  Vec3 _offset;
  Vec3 _angles;
  Vec3 _scale{1};
  mutable Derived _derived;
  mutable bool _stale = true;
};

// A parameter that takes whatever has a transform: an object, a component or a handle to either.
class TransformOf {
 public:
  TransformOf(SceneObject& object) : _transform(object.transform()) {}
  TransformOf(const Component& component) : _transform(component.transform()) {}
  template <class T>
  TransformOf(T* pointer) : TransformOf(*pointer) {}
  template <class T>
  TransformOf(const Ref<T>& handle) : TransformOf(*handle) {}

  Transform& operator*() const { return _transform; }
  Transform* operator->() const { return &_transform; }

 private:
  Transform& _transform;
};

inline Vec3 PositionOf(TransformOf thing) { return thing->Position(); }

}  // namespace Engine
