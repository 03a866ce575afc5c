/*
 * Moves work from other threads to the main loop: the queue is filled under a lock, and Update
 * empties it.
 */
#include "services/ads/safe_call_back.h"

namespace ORU::Ads {

void SafeCallBack::Queue::Push(Callback action) {
  // Empty actions are refused, because Update takes an empty result of Pop as the end of the
  // queue.
  if (!action) return;
  const std::lock_guard lock(_mutex);
  _actions.push_back(std::move(action));
}

Callback SafeCallBack::Queue::Pop() {
  const std::lock_guard lock(_mutex);
  if (_actions.empty()) return {};
  // Taken out under the lock but run by Update after its release, so an action may itself push.
  Callback action = std::move(_actions.front());
  _actions.pop_front();
  return action;
}

void SafeCallBack::DelayCallback(float delayTime, Callback callback) {
  if (delayTime == 0) {
    SafeCallback(std::move(callback));
  } else if (callback) {
    StartRoutine(IEDelayCallback(delayTime, std::move(callback)));
  }
}

Routine SafeCallBack::IEDelayCallback(float delayTime, Callback callback) {
  co_yield RealSeconds(delayTime);
  callback();
}

// An action that throws ends this frame's drain, and the rest wait for the next.
void SafeCallBack::Update() {
  while (const Callback action = safeCallback->Pop()) action();
}

}  // namespace ORU::Ads
