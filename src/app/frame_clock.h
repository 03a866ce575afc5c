#pragma once

#include <chrono>

#include "engine/runtime.h"
#include "platform/sdl_window.h"

namespace App {

// Keeps a window's frames to the target frame rate by the clock, since there may be no vertical
// sync to wait on.
class FrameClock {
 public:
  // The seconds since the last call, or since the clock was made.
  float Tick();
  // Sleeps until the next frame is due.
  void WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _last = Clock::now();
  Clock::time_point _due = _last;
};

// One frame of the game in a window: the window's events, then the game's frame unless it is
// paused. False once the window was closed or the process was asked to end. The caller waits for
// the next frame.
bool RunFrame(const Platform::SdlWindow& window, Engine::Runtime& runtime, FrameClock& clock);

}  // namespace App
