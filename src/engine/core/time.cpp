/*
 * Keeps the clock of a run in one per-run record. BeginFrame adds a frame to game time and real
 * time, and TakeFixedStep then draws game time off in steps of 0.02 seconds, one per call. What is
 * left over carries into the next frame.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace Engine {
namespace {

struct Clock {
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  float sinceFixedStep = 0;
  double now = 0;
  double unscaledNow = 0;
  std::int64_t frame = 0;
};

}  // namespace

float Time::DeltaTime() { return PerRun<Clock>().delta; }
float Time::UnscaledDeltaTime() { return PerRun<Clock>().unscaledDelta; }
double Time::Now() { return PerRun<Clock>().now; }
double Time::UnscaledNow() { return PerRun<Clock>().unscaledNow; }
std::int64_t Time::FrameCount() { return PerRun<Clock>().frame; }
float Time::Scale() { return PerRun<Clock>().scale; }
void Time::SetScale(float scale) { PerRun<Clock>().scale = std::max(scale, 0.0f); }
float Time::FixedStepFraction() { return PerRun<Clock>().sinceFixedStep / kFixedDeltaTime; }

void Time::BeginFrame(float realSeconds) {
  Clock& clock = PerRun<Clock>();
  // The cap holds for both clocks: a stall of 0.5 seconds adds 0.1 to real time as well.
  clock.unscaledDelta = std::clamp(realSeconds, 0.0f, kMaxDeltaTime);
  clock.delta = clock.unscaledDelta * clock.scale;
  clock.now += clock.delta;
  clock.unscaledNow += clock.unscaledDelta;
  clock.sinceFixedStep += clock.delta;
  ++clock.frame;
}

bool Time::TakeFixedStep() {
  Clock& clock = PerRun<Clock>();
  // After a frame of 0.05 seconds two calls return true, and about 0.01 stays for
  // FixedStepFraction, which then gives 0.5.
  if (clock.sinceFixedStep < kFixedDeltaTime) return false;
  clock.sinceFixedStep -= kFixedDeltaTime;
  return true;
}

}  // namespace Engine
