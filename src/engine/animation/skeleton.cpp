/*
 * Holds the pose of a skeleton and works out from it where bones are and which sprites show. Apply
 * writes a pose from an animation, BlendBack mixes an earlier one into it, and BoneToSkeleton and
 * SpriteOf read the result. Skins and accessories are kept apart from the pose, in a table from
 * attachments to sprites that Dress rebuilds. Bone transforms are cached, so code that changes the
 * bones of the pose must clear _boneToSkeleton.
 */
#include "engine/animation/skeleton.h"

#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int kNone = SkeletonData::kNone;

Affine BoneToParent(const SkeletonData::Bone& setup, const Skeleton::BonePose& pose) {
  // The mirror flips x for the animated part but not for the rest position: a bone at x = 10 with
  // a move of 5 ends up at 15, or at 5 when mirrored.
  const Affine rest{{setup.mirror ? -1 : 1, 0}, {0, 1}, setup.position};
  return rest * Affine::From(pose.move, setup.angle + pose.rotate, setup.scale * pose.scale);
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _skin(&_data->defaultSkin) {
  Dress();
  SetToSetupPose();
}

void Skeleton::SetSkin(std::string_view name) {
  // The default skin is stored apart from the named ones, so its name is handled here.
  const auto* skin = name == "default" ? &_data->defaultSkin : FindNamed(_data->skins, name);
  if (!skin) return Log::Error(_data->Lacks("skin", name));
  _skin = skin;
  Dress();
}

void Skeleton::Wear(std::string_view accessory) {
  const auto* skin = FindNamed(_data->accessories, accessory);
  if (!skin) return Log::Error(_data->Lacks("accessory", accessory));
  _accessories.push_back(skin);
  Dress();
}

// Fills the table in layers, where the later one wins: default skin, chosen skin, then accessories
// in the order they were put on. If they give one attachment the sprites 7, 9 and 12, it shows 12.
// An attachment that no layer mentions keeps kNone and stays invisible.
void Skeleton::Dress() {
  _spriteOfAttachment.assign(_data->attachments.size(), kNone);
  const auto putOn = [this](const SkeletonData::Skin* skin) {
    for (const auto& [attachment, sprite] : skin->spriteOfAttachment) {
      _spriteOfAttachment[attachment] = sprite;
    }
  };
  putOn(&_data->defaultSkin);
  putOn(_skin);
  std::ranges::for_each(_accessories, putOn);
}

void Skeleton::SetToSetupPose() {
  _pose.bones.assign(_data->bones.size(), {});
  _boneToSkeleton.clear();
  SetSlotsToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  _pose.slots.clear();
  for (const auto& slot : _data->slots) _pose.slots.push_back({slot.attachment, {}});
}

void Skeleton::Apply(const SkeletonData::Animation& animation, float time) {
  // Starting from the setup pose puts back whatever this animation has no keys for, so nothing
  // lingers from the one before. It also clears the cached transforms.
  SetToSetupPose();
  for (const auto& [bone, keys] : animation.move) _pose.bones[bone].move = keys.At(time);
  for (const auto& [bone, keys] : animation.rotate) _pose.bones[bone].rotate = keys.At(time);
  for (const auto& [bone, keys] : animation.scale) _pose.bones[bone].scale = keys.At(time);
  for (const auto& [slot, keys] : animation.show) _pose.slots[slot].attachment = keys.At(time);
  for (const auto& [slot, keys] : animation.color) _pose.slots[slot].color = keys.At(time);
}

// A weight of 1 gives the earlier pose and 0 leaves the present one: a move of 10 with an earlier
// 2 and a weight of 0.25 becomes 8. Slots aren't blended, so attachments and colours switch at
// once.
void Skeleton::BlendBack(const Pose& earlier, float weight) {
  for (int i = 0; i < std::ssize(_pose.bones); ++i) {
    if (AppearsAfresh(i, earlier)) continue;
    BonePose& bone = _pose.bones[i];
    bone.move = Lerp(bone.move, earlier.bones[i].move, weight);
    // Angles are blended along the shortest turn, or a bone could swing the long way round.
    bone.rotate += ShortestTurn(bone.rotate, earlier.bones[i].rotate) * weight;
    bone.scale = Lerp(bone.scale, earlier.bones[i].scale, weight);
  }
  _boneToSkeleton.clear();
}

// A prop that was not there before starts in its place; it must not fly in from wherever its bone
// happened to be.
bool Skeleton::AppearsAfresh(int bone, const Pose& earlier) const {
  bool appears = false;
  for (int slot = 0; slot < std::ssize(_pose.slots); ++slot) {
    const int attachment = _pose.slots[slot].attachment;
    if (_data->slots[slot].bone != bone || attachment == kNone) continue;
    // One attachment that was already showing on the bone is enough to blend it. A bone that shows
    // nothing also blends, since other bones may hang from it.
    if (attachment == earlier.slots[slot].attachment) return false;
    appears = true;
  }
  return appears;
}

// Computes the transforms of all bones on the first call after the cache was cleared; later calls
// just look them up. The reference holds until the pose changes.
const Affine& Skeleton::BoneToSkeleton(int bone) const {
  for (size_t i = _boneToSkeleton.size(); i < _pose.bones.size(); ++i) {
    const SkeletonData::Bone& setup = _data->bones[i];
    const Affine local = BoneToParent(setup, _pose.bones[i]);
    // The parent's transform must already be in the list, so the data has to name parents before
    // their children.
    _boneToSkeleton.push_back(setup.parent == kNone ? local
                                                    : _boneToSkeleton[setup.parent] * local);
  }
  return _boneToSkeleton[bone];
}

int Skeleton::SpriteOf(int slot) const {
  const int attachment = _pose.slots[slot].attachment;
  // The result is also kNone when an attachment is set but the present outfit has no sprite for
  // it.
  return attachment == kNone ? kNone : _spriteOfAttachment[attachment];
}

}  // namespace Engine
