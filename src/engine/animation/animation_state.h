#pragma once

#include "engine/animation/skeleton.h"
#include "engine/core/event.h"

namespace Engine {

// Plays one animation at a time on a skeleton, blending briefly from the pose before.
class AnimationState {
 public:
  static constexpr float kBlendSeconds = 0.15f;

  explicit AnimationState(Skeleton& skeleton) : _skeleton(skeleton) {}

  // Replaces what the track was playing. An unknown name is a logged error, changes nothing and
  // gives null.
  const SkeletonData::Animation* SetAnimation(std::string_view name, bool loop);
  // The skeleton keeps its last pose.
  void ClearTracks() { _animation = nullptr; }
  // Null while the track is empty. An animation played once stays on it, at its end.
  const SkeletonData::Animation* Current() const { return _animation; }

  void Advance(float seconds);
  // For a skeleton whose pose before was not on screen.
  void SkipBlend();

  float timeScale = 1;
  // Raised when an animation has been set, before its first pose is taken.
  Event<> onTrackStart;

 private:
  void Pose();

  Skeleton& _skeleton;
  const SkeletonData::Animation* _animation = nullptr;
  bool _loop = false;
  float _time = 0;
  Skeleton::Pose _poseBefore;
  float _blendLeft = 0;
  bool _wasSeen = false;
};

}  // namespace Engine
