#include "app/frame_clock.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/application.h"

namespace App {

float FrameClock::Tick() {
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

void FrameClock::WaitForNextFrame() {
  const auto period =
      Clock::duration(std::chrono::seconds(1)) / Engine::Application::TargetFrameRate();
  _due = std::max(_due + period, Clock::now());
  std::this_thread::sleep_until(_due);
}

}  // namespace App
