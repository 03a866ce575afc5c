/*
 * Runs coroutines on behalf of components, from one wait to the next. `Start` steps a routine at
 * once up to its first wait, and `Run` later steps those whose wait is over. Stopping only sets a
 * mark; `Run` drops marked routines, and those whose host is gone, after its pass. Handles hold
 * weak pointers, so they read as ended once the routine is dropped.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/callback.h"
#include "engine/core/component.h"
#include "engine/core/time.h"

namespace Engine {

class RunningRoutine {
 public:
  RunningRoutine(Component& host, Routine routine) : _host(&host) {
    _stack.push_back(std::move(routine));
  }

  bool IsRunning() const { return !_stopped && _host; }
  bool IsHostedBy(const Component& host) const { return _host.Get() == &host; }
  // Only marks it: the routine may be the very caller.
  void Stop() { _stopped = true; }

  bool IsDue(bool endOfFrame) const {
    // Sums of frame times fall a hair short of the whole number they add up to.
    constexpr double kSlack = 1e-5;
    if (!IsRunning() || endOfFrame != _waitsForEndOfFrame) return false;
    if (endOfFrame) return true;
    // The frame must have moved on even if the time is already reached, so `Seconds(0)` still
    // waits for the next frame.
    return Time::FrameCount() > _frame && Time::Now() + kSlack >= _gameTime &&
           Time::UnscaledNow() + kSlack >= _realTime;
  }

  void Step() {
    try {
      // Goes on within the same frame when an inner routine begins or ends, until something waits
      // or the routine stops.
      while (IsRunning() && !ResumeInnermost()) {
      }
    } catch (...) {
      // An exception from an inner routine ends the whole stack; the outer routines do not get to
      // catch it.
      LogCurrentException(_host.Get());
      Stop();
    }
  }

 private:
  // True when the routine now waits.
  bool ResumeInnermost() {
    Routine::Wait* wait = _stack.back().Resume();
    if (!wait) {
      // The routine that yielded this one is now last and resumes on the next turn of the loop.
      _stack.pop_back();
      if (_stack.empty()) Stop();
      return false;
    }
    if (auto* inner = std::get_if<std::unique_ptr<Routine>>(wait)) {
      _stack.push_back(std::move(**inner));
      return false;
    }
    const auto* game = std::get_if<Seconds>(wait);
    const auto* real = std::get_if<RealSeconds>(wait);
    // A clock that is not waited for gets 0, so its test in `IsDue` passes and only the other one
    // counts.
    _gameTime = game ? Time::Now() + game->seconds : 0;
    _realTime = real ? Time::UnscaledNow() + real->seconds : 0;
    _waitsForEndOfFrame = std::holds_alternative<EndOfFrame>(*wait);
    _frame = Time::FrameCount();
    return true;
  }

  Ref<Component> _host;
  // The outermost routine is first and the innermost last; only the last is resumed.
  std::vector<Routine> _stack;
  bool _stopped = false;
  bool _waitsForEndOfFrame = false;
  std::int64_t _frame = 0;
  double _gameTime = 0;
  double _realTime = 0;
};

bool RoutineHandle::IsRunning() const {
  const auto routine = _routine.lock();
  return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto routine = _routine.lock()) routine->Stop();
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(host, std::move(routine));
  // Listed before its first step, so that a `StopAll` called from within that step finds it.
  _routines.push_back(running);
  running->Step();
  return RoutineHandle(running);
}

void RoutineScheduler::StopAll(const Component& host) {
  for (const auto& routine : _routines) {
    if (routine->IsHostedBy(host)) routine->Stop();
  }
}

void RoutineScheduler::Run(bool endOfFrame) {
  // A step may start routines and so grow the list; the copy keeps the loop valid. Newcomers have
  // had their first step in `Start` and are not stepped again in this pass.
  for (const auto& routine : std::vector(_routines)) {
    if (routine->IsDue(endOfFrame)) routine->Step();
  }
  std::erase_if(_routines, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace Engine
