#include "toolkit/animation/animation_spine_controller.h"

namespace ORU::Animation {

void AnimationSpineController::SpineAnim::Describe(Fields& fields) {
  fields.Optional("animName", animName);
  fields.Optional("eventTime", eventTime);
}

void AnimationSpineController::Describe(Fields& fields) {
  fields.Optional("timeScaleDefault", _timeScaleDefault);
}

void AnimationSpineController::InitValue(Ref<Component> host) {
  if (_puppet) return;
  _puppet = object().FindComponent<Puppet>();
  if (!_puppet) return Log::Error("{} has no skeleton to animate", object().Path());
  _isPause = false;
  _routineHost = host ? host : this;
  AnimationState()->onTrackStart.Add(this, [this] { Skeleton()->SetToSetupPose(); });
}

void AnimationSpineController::PlayAnimation(const SpineAnim& spineAnim, bool isLoop, bool hasEvent,
                                             Callback onComplete) {
  if (!_puppet) return;
  // Callers reuse their record, perhaps from one of the callbacks below.
  const SpineAnim request = spineAnim;
  StopCurrentAnimation();
  const auto* animation = AnimationState()->SetAnimation(request.animName, isLoop);
  if (!animation) return;
  _currentAnim = request.animName;
  _loop = isLoop;
  OnStartAnim.Raise(request.animName);
  if (hasEvent) StartWait(_eventAnimCorou, WaitForEvents(request.eventTime, request.animName));
  if (isLoop) return;
  StartWait(_endAnimCorou,
            WaitForEnd(animation->duration, request.animName, std::move(onComplete)));
}

void AnimationSpineController::StopCurrentAnimation() {
  StopWaits();
  if (!_currentAnim.empty()) OnEndAnim.Raise(std::exchange(_currentAnim, {}), true);
}

void AnimationSpineController::PauseAnim(bool pause) {
  _isPause = pause;
  if (_puppet) AnimationState()->timeScale = pause ? 0 : _timeScaleDefault;
}

void AnimationSpineController::SetSkin(const std::string& skin) {
  if (!_puppet) return;
  Skeleton()->SetSkin(skin);
  Skeleton()->SetSlotsToSetupPose();
}

void AnimationSpineController::SetAnimOrder(const std::string& layerName) {
  GetComponent<SkeletonAnimation>()->SetSortingLayer(layerName);
}

void AnimationSpineController::SetAnimOrder(const std::string& layerName, int sortingOrder) {
  SetAnimOrder(layerName);
  GetComponent<SkeletonAnimation>()->SetSortingOrder(sortingOrder);
}

void AnimationSpineController::StartWait(RoutineHandle& handle, Routine wait) {
  // A wait that is over at once may have begun the next play, whose handle must not be lost.
  const RoutineHandle started = _routineHost->StartRoutine(std::move(wait));
  if (started.IsRunning()) handle = started;
}

void AnimationSpineController::StopWaits() {
  _eventAnimCorou.Stop();
  _endAnimCorou.Stop();
}

bool AnimationSpineController::Elapses(float& timer, float seconds) const {
  if (!_isPause) timer += Time::DeltaTime();
  return timer >= seconds;
}

Routine AnimationSpineController::WaitForEnd(float duration, std::string name,
                                             Callback onComplete) {
  for (float timer = 0; !Elapses(timer, duration);) co_yield NextFrame();
  _currentAnim.clear();
  AnimationState()->ClearTracks();
  OnEndAnim.Raise(name, false);
  CallIfSet(onComplete);
}

Routine AnimationSpineController::WaitForEvents(std::vector<float> times, std::string name) {
  for (int i = 0; i < std::ssize(times); ++i) {
    const float interval = times[i] - (i == 0 ? 0 : times[i - 1]);
    for (float timer = 0; !Elapses(timer, interval);) co_yield NextFrame();
    OnEvent.Raise(name, i);
  }
}

}  // namespace ORU::Animation
