#include "toolkit/common/delay_call_master.h"

namespace ORU::Common::DelayCallMaster {

using namespace Engine;

Routine Wait(float time, bool isUsingUnscaleTime) {
  if (isUsingUnscaleTime) {
    co_yield RealSeconds(time);
  } else {
    co_yield Seconds(time);
  }
}

Routine WaitAndDoIE(float time, Callback onComplete, bool isUsingUnscaleTime) {
  co_yield Wait(time, isUsingUnscaleTime);
  CallIfSet(onComplete);
}

Routine RepeatCall(float timeRate, CountingCallback action, bool isUsingUnscaleTime) {
  for (int counter = 0;; ++counter) {
    CallIfSet(action, counter);
    co_yield Wait(timeRate, isUsingUnscaleTime);
  }
}

Routine RepeatCall(float timeRate, Callback action, bool isUsingUnscaleTime) {
  co_yield NextFrame();
  for (;;) {
    CallIfSet(action);
    co_yield Wait(timeRate, isUsingUnscaleTime);
  }
}

Routine RepeatCall(float timeRate, int callTimes, CountingCallback action,
                   bool isUsingUnscaleTime) {
  for (int counter = 0; counter < callTimes; ++counter) {
    CallIfSet(action, counter);
    co_yield Wait(timeRate, isUsingUnscaleTime);
  }
}

Routine WaitForEndOfFrame(Callback action) {
  co_yield EndOfFrame();
  CallIfSet(action);
}

Routine WaitForFrame(Callback action, int frame) {
  for (; frame > 0; --frame) co_yield NextFrame();
  CallIfSet(action);
}

}  // namespace ORU::Common::DelayCallMaster
