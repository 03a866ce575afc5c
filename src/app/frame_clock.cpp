/*
 * Runs single frames and spaces them out in time. RunFrame handles the window's events, measures
 * the time since the last frame and advances the runtime; its caller then sleeps in
 * WaitForNextFrame.
 */
#include "app/frame_clock.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/application.h"
#include "platform/sdl_events.h"

namespace App {

float FrameClock::Tick() {
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

void FrameClock::WaitForNextFrame() {
  const auto period =
      Clock::duration(std::chrono::seconds(1)) / Engine::Application::TargetFrameRate();
  // With a period of 20 ms and a frame due at 100, the next is due at 120. If it is already 135,
  // the due time becomes 135, so lost time isn't made up by a burst of frames.
  _due = std::max(_due + period, Clock::now());
  std::this_thread::sleep_until(_due);
}

bool RunFrame(const Platform::SdlWindow& window, Engine::Runtime& runtime, FrameClock& clock) {
  if (!Platform::PumpEvents(window, runtime)) return false;
  // The clock ticks during a pause too, or the first frame afterwards would get the whole pause as
  // its elapsed time.
  const float elapsed = clock.Tick();
  if (!runtime.IsPaused()) runtime.Frame(elapsed, true);
  return true;
}

}  // namespace App
