#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace ORU::Common {

// A countdown in whole seconds that runs on a host component.
class Timer {
 public:
  explicit Timer(Engine::Ref<Engine::Component> host) : _routineHost(host) {}
  ~Timer() { _corou.Stop(); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  // Silently replaces a running countdown. On a hidden or destroyed host nothing starts.
  void Start(int time, bool isUsingUnScaleTime);
  void Stop(bool callDone = false);
  int CurrentTime() const { return _currentTime; }

  Engine::Callback OnStart;
  // With the start value, then with the seconds left after each second.
  std::function<void(int)> OnTimeChange;
  Engine::Callback OnDone;
  // Looked at between seconds: the second under way still ticks.
  bool PauseClock = false;
  bool IsRunning = false;

 private:
  Engine::Routine CountDown(int time, bool isUsingUnScaleTime);
  void SetCurrentTime(int time);

  Engine::Ref<Engine::Component> _routineHost;
  Engine::RoutineHandle _corou;
  int _currentTime = 0;
};

}  // namespace ORU::Common
