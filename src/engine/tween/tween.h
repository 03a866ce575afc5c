#pragma once

#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Engine {

class Timeline;

enum class LoopType { Restart, Yoyo };
constexpr int kForever = -1;

// A handle to a running tween. Empty, or once the tween has ended, every call does nothing.
//
// A tween starts by itself at the next tween update. It runs in game time with the OutQuad ease,
// goes on while its target is hidden, and is dropped when its target or its owner is destroyed.
class Tween {
 public:
  // Applies the eased progress, which may overshoot 0 to 1.
  using Apply = std::function<void(float)>;

  Tween() = default;
  // `begin` is called when the tween first runs; it reads the start values.
  static Tween Start(Owner target, float seconds, std::function<Apply()> begin);

  Tween SetEase(Ease ease) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetDelay(float seconds) const;
  Tween SetRealTime(bool realTime = true) const;
  Tween SetTarget(Owner target) const;

  // Each callback is dropped with its owner.
  Tween OnStart(Owner owner, Callback callback) const;
  Tween OnUpdate(Owner owner, Callback callback) const;
  Tween OnComplete(Owner owner, Callback callback) const;

  bool IsActive() const;
  void Pause() const;
  // Stops it where it is, without its completion callback.
  void Kill() const;

 protected:
  friend class Sequence;
  explicit Tween(const std::shared_ptr<Timeline>& timeline) : _timeline(timeline) {}

  template <class Change>
  Tween With(const Change& change) const;

  std::weak_ptr<Timeline> _timeline;
};

// Tweens, waits and calls, one after the other. Left-over time is carried into the next step. A
// step reads its start value when its turn comes, and is skipped once its target is destroyed.
// The sequence ends with its owner; it has no target unless it is given one.
class Sequence : public Tween {
 public:
  explicit Sequence(Owner owner);

  Sequence Append(const Tween& tween) const;
  // Starts together with the step that was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(Callback callback) const;
};

// Calls back after `seconds` of real time, unless `owner` is destroyed by then.
Tween Delay(Owner owner, float seconds, Callback callback);

// Tweens a value of `target` that is read and written with the given methods.
template <class Target, class Value, class Get, class Set>
Tween TweenProperty(Target& target, Get get, Set set, Value to, float seconds) {
  return Tween::Start(&target, seconds, [=, &target]() -> Tween::Apply {
    return [=, &target, from = Value(std::invoke(get, target))](float t) {
      std::invoke(set, target, t == 1 ? to : Lerp(from, to, t));
    };
  });
}

namespace Tweens {

// Kills the tweens whose target is that object. It does not reach into sequences. A scene object
// stands for its transform.
void Kill(const Object& target);
template <class T>
void Kill(const Ref<T>& target) {
  if (target) Kill(*target);
}
void KillAll();
bool IsTweening(const Object& target);

// Makes room for that many tweens at once.
void Reserve(int count);
// For the runtime.
void Update();

}  // namespace Tweens
}  // namespace Engine
