#pragma once

#include <chrono>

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

}  // namespace App
