/*
 * Scales a puppet into the world and lets an object ride on one of its bones. Binding the fields
 * turns the bone's name into an index; a late update then takes that bone's matrix to the world,
 * and the turn from there into the parent's space.
 */
#include "engine/animation/skeleton_components.h"

#include "engine/data/fields.h"
#include "engine/render/screen.h"

namespace Engine {

Affine SkeletonAnimation::SkeletonToWorld() const {
  return transform().ToWorld() * Affine::From({}, 0, Vec2(Screen::kCanvasScale));
}

void BoneFollower::Describe(Fields& fields) {
  fields.Required("skeleton", _skeletonObject);
  fields.Required("bone", _boneName);
  fields.Optional("offset", _offset);
  fields.Optional("angle", _angle);
}

void BoneFollower::OnFieldsBound() {
  _puppet = _skeletonObject->FindComponent<Puppet>();
  if (!_puppet) throw std::invalid_argument("expected a skeleton on " + _skeletonObject->Path());
  const SkeletonData& data = _puppet->Data();
  const SkeletonData::Bone* bone = FindNamed(data.bones, _boneName);
  if (!bone) throw std::invalid_argument(data.Lacks("bone", _boneName));
  _bone = static_cast<int>(bone - data.bones.data());
}

void BoneFollower::LateUpdate() {
  // The handle is tested before `_puppet` is used, because a plain pointer cannot tell that its
  // object is gone.
  if (!_skeletonObject || !_skeletonObject->IsActiveInHierarchy()) return;
  // The skeleton's own late update may come after this one.
  _puppet->CatchUpWithFrame();
  const Affine toWorld = _puppet->SkeletonToWorld() * _puppet->GetSkeleton().BoneToSkeleton(_bone);
  transform().SetPositionXY(toWorld * _offset);

  // The bone's y axis gives the turn, because a sideways flip leaves it alone.
  const Ref<SceneObject> parent = object().Parent();
  const Affine parentToWorld = parent ? parent->transform().ToWorld() : Affine{};
  // A parent scaled to nothing has no inverse, so the turn stays as it was.
  if (parentToWorld.Determinant() == 0) return;
  const Vec2 up = parentToWorld.Inverse().Direction(toWorld.y);
  // An `up` of (-1, 0) gives atan2(1, 0), which adds 90 degrees to `_angle`.
  transform().SetLocalEulerAngles({0, 0, _angle + glm::degrees(std::atan2(-up.x, up.y))});
}

}  // namespace Engine
