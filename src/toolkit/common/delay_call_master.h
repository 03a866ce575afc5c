#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"

// Routines that call back later. The caller starts them on a host of its choice, with which they
// end. An empty callback is skipped.
namespace ORU::Common::DelayCallMaster {

using CountingCallback = std::function<void(int)>;

// To be yielded: a wait in real or in game time.
Engine::Routine Wait(float time, bool isUsingUnscaleTime);

Engine::Routine WaitAndDoIE(float time, Engine::Callback onComplete,
                            bool isUsingUnscaleTime = false);

// Calls with 0 at once, then with 1, 2 and so on, for ever.
Engine::Routine RepeatCall(float timeRate, CountingCallback action,
                           bool isUsingUnscaleTime = false);
// For ever, from the next frame on.
Engine::Routine RepeatCall(float timeRate, Engine::Callback action,
                           bool isUsingUnscaleTime = false);
// Calls with 0 at once and so on up to `callTimes` - 1.
Engine::Routine RepeatCall(float timeRate, int callTimes, CountingCallback action,
                           bool isUsingUnscaleTime = false);

Engine::Routine WaitForEndOfFrame(Engine::Callback action);
Engine::Routine WaitForFrame(Engine::Callback action, int frame = 1);

}  // namespace ORU::Common::DelayCallMaster
