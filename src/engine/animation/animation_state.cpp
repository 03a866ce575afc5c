/*
 * Steps one animation through time and writes its pose to the skeleton. SetAnimation keeps the
 * pose it finds there, Advance moves the time on, and Pose rewrites the skeleton and mixes the
 * kept pose back in with a shrinking weight.
 */
#include "engine/animation/animation_state.h"

#include "engine/core/log.h"

namespace Engine {

const SkeletonData::Animation* AnimationState::SetAnimation(std::string_view name, bool loop) {
  const SkeletonData& data = _skeleton.Data();
  const auto* animation = FindNamed(data.animations, name);
  if (!animation) {
    Log::Error(data.Lacks("animation", name));
    return nullptr;
  }
  _animation = animation;
  _loop = loop;
  _time = 0;
  // This must come before Pose, which overwrites the skeleton. If no Advance has run since the
  // start or the last SkipBlend, there is no blend.
  _poseBefore = _skeleton.CurrentPose();
  _blendLeft = _wasSeen ? kBlendSeconds : 0;
  onTrackStart.Raise();
  Pose();
  return animation;
}

void AnimationState::Advance(float seconds) {
  _wasSeen = true;
  if (!_animation) return;
  seconds *= timeScale;
  _time = _loop ? std::fmod(_time + seconds, _animation->duration)
                : std::min(_time + seconds, _animation->duration);
  // These seconds are already scaled, so at a timeScale of 2 the blend takes 0.075 seconds of game
  // time.
  _blendLeft = std::max(_blendLeft - seconds, 0.0f);
  Pose();
}

void AnimationState::SkipBlend() {
  _wasSeen = false;
  _blendLeft = 0;
  Pose();
}

void AnimationState::Pose() {
  if (!_animation) return;
  _skeleton.Apply(*_animation, _time);
  if (_blendLeft > 0) {
    // The weight of the old pose falls from 1 to 0; with 0.075 seconds left it is one half.
    _skeleton.BlendBack(_poseBefore, Evaluate(Ease::InOutSine, _blendLeft / kBlendSeconds));
  }
}

}  // namespace Engine
