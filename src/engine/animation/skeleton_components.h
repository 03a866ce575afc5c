#pragma once

#include "engine/animation/puppet.h"
#include "engine/ui/graphic.h"

namespace Engine {

// Makes a kind of visual show a puppet, with the skeleton's origin at the object's own.
template <class Base>
class PuppetVisual : public Base, public Puppet {
 public:
  void Describe(Fields& fields) override {
    Base::Describe(fields);
    DescribePuppet(fields);
  }

  void OnFieldsBound() override {
    Base::OnFieldsBound();
    BuildPuppet();
  }

  void Draw(Painter& painter) override { DrawPuppet(painter, this->GetColor()); }

 private:
  void OnEnable() override { State().SkipBlend(); }
  void LateUpdate() override { CatchUpWithFrame(); }
};

// A skeleton in the world: 100 of its units to a world unit.
class SkeletonAnimation final : public PuppetVisual<TintedVisual> {
 public:
  Affine SkeletonToWorld() const override;
};

// A skeleton on a canvas. Its rectangle is what the pointer hits, and does not scale it.
class SkeletonGraphic final : public PuppetVisual<Graphic> {
 public:
  Affine SkeletonToWorld() const override { return transform().ToWorld(); }
};

// Moves and turns its object with a bone of a skeleton on another object.
class BoneFollower final : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsBound() override;

 private:
  void LateUpdate() override;

  Ref<SceneObject> _skeletonObject;
  std::string _boneName;
  // Relative to the bone.
  Vec2 _offset{0};
  float _angle = 0;

  Puppet* _puppet = nullptr;
  int _bone = 0;
};

}  // namespace Engine
