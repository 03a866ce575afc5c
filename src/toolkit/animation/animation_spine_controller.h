#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_components.h"
#include "engine/prelude.h"

namespace ORU::Animation {

// Plays one named animation at a time on the skeleton of its own object, and tells when it ends.
class AnimationSpineController : public Component {
 public:
  struct SpineAnim {
    void Describe(Fields& fields);

    std::string animName{};
    // Seconds from the start, ascending.
    std::vector<float> eventTime{};
  };

  struct SkinAnim {
    std::string skinName;
  };

  void Describe(Fields& fields) override;

  // Plays and stops are ignored before this. The waits run on `host`, or else on the controller,
  // and end without a callback when their host is hidden.
  void InitValue(Ref<Component> host = nullptr);

  // `onComplete` comes after the full duration, and never for a loop or after an interruption.
  void PlayAnimation(const SpineAnim& spineAnim, bool isLoop, bool hasEvent = false,
                     Callback onComplete = {});
  // Cancels the pending callbacks; the skeleton moves on until another animation is set.
  void StopCurrentAnimation();
  void PauseAnim(bool pause);

  void SetSkin(const std::string& skin);
  // For a world skeleton.
  void SetAnimOrder(const std::string& layerName);
  void SetAnimOrder(const std::string& layerName, int sortingOrder);

  // Empty when nothing is playing.
  const std::string& CurrentAnim() const { return _currentAnim; }
  bool IsLoop() const { return _loop; }
  // Null before `InitValue`.
  Engine::AnimationState* AnimationState() const { return _puppet ? &_puppet->State() : nullptr; }
  Engine::Skeleton* Skeleton() const { return _puppet ? &_puppet->GetSkeleton() : nullptr; }

  Event<std::string> OnStartAnim;
  Event<std::string, bool /*interrupted*/> OnEndAnim;
  Event<std::string, int /*index*/> OnEvent;

 private:
  void OnDestroy() override { StopWaits(); }

  void StartWait(RoutineHandle& handle, Routine wait);
  void StopWaits();
  bool Elapses(float& timer, float seconds) const;
  Routine WaitForEnd(float duration, std::string name, Callback onComplete);
  Routine WaitForEvents(std::vector<float> times, std::string name);

  Puppet* _puppet = nullptr;
  Ref<Component> _routineHost;
  RoutineHandle _eventAnimCorou;
  RoutineHandle _endAnimCorou;
  std::string _currentAnim;
  float _timeScaleDefault = 1;
  bool _isPause = false;
  bool _loop = false;
};

}  // namespace ORU::Animation
