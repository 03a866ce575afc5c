#include "toolkit/common/timer.h"

#include "toolkit/common/delay_call_master.h"

namespace ORU::Common {

using namespace Engine;

void Timer::Start(int time, bool isUsingUnScaleTime) {
  Stop();
  if (!_routineHost) return;
  const RoutineHandle routine = _routineHost->StartRoutine(CountDown(time, isUsingUnScaleTime));
  // A countdown from 0 is over by now, and its `OnDone` may have started the next.
  if (routine.IsRunning()) _corou = routine;
}

void Timer::Stop(bool callDone) {
  _currentTime = 0;
  IsRunning = false;
  _corou.Stop();
  if (callDone) CallIfSet(Callback(OnDone));
}

// Copies of the callbacks are called, since a callback may assign its own successor.
Routine Timer::CountDown(int time, bool isUsingUnScaleTime) {
  PauseClock = false;
  IsRunning = true;
  CallIfSet(Callback(OnStart));
  SetCurrentTime(time);
  while (_currentTime > 0) {
    while (PauseClock) co_yield NextFrame();
    co_yield DelayCallMaster::Wait(1, isUsingUnScaleTime);
    SetCurrentTime(_currentTime - 1);
  }
  IsRunning = false;
  CallIfSet(Callback(OnDone));
}

void Timer::SetCurrentTime(int time) {
  _currentTime = time;
  CallIfSet(std::function(OnTimeChange), time);
}

}  // namespace ORU::Common
