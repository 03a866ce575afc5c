#pragma once

#include "engine/animation/skeleton_data.h"

namespace Engine {

// One puppet: the pose that it holds and what it wears.
class Skeleton {
 public:
  // How far a bone is from its setup pose.
  struct BonePose {
    Vec2 move{0};
    float rotate = 0;
    Vec2 scale{1};
  };

  struct SlotPose {
    int attachment = SkeletonData::kNone;
    Color color;
  };

  struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;
  };

  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *_data; }

  // An unknown name is a logged error and changes nothing.
  void SetSkin(std::string_view name);
  void Wear(std::string_view accessory);
  const std::string& SkinName() const { return _skin->name; }

  void SetToSetupPose();
  void SetSlotsToSetupPose();
  // Takes the pose that `animation` has at that time.
  void Apply(const SkeletonData::Animation& animation, float time);
  // Moves the bones back towards an earlier pose; a `weight` of 1 is all the way.
  void BlendBack(const Pose& earlier, float weight);
  const Pose& CurrentPose() const { return _pose; }

  // From a bone's coordinates to the skeleton's.
  const Affine& BoneToSkeleton(int bone) const;
  // The index of the sprite that a slot shows now, or `kNone`.
  int SpriteOf(int slot) const;

 private:
  void Dress();
  bool AppearsAfresh(int bone, const Pose& earlier) const;

  std::shared_ptr<const SkeletonData> _data;
  const SkeletonData::Skin* _skin;
  std::vector<const SkeletonData::Skin*> _accessories;
  std::vector<int> _spriteOfAttachment;
  Pose _pose;
  mutable std::vector<Affine> _boneToSkeleton;  // empty until asked for after a change
};

}  // namespace Engine
