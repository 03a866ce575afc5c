/*
 * Opens an SDL window, sends input to it, and runs the game in it one frame at a time.
 */
#include "playtest/real_window.h"

#include <stdexcept>

#include "app/game.h"
#include "engine/core/services.h"
#include "platform/sdl_graphics.h"
#include "playtest/measured_graphics.h"

namespace Playtest {

RealWindow::RealWindow(Engine::Vec2 size)
    : _window(std::make_shared<Platform::SdlWindow>(
          Platform::SdlWindow::Options{.title = App::kTitle, .size = size})),
      _input(*_window) {}

void RealWindow::ProvideGraphics() {
  Engine::Services::Provide<Engine::Graphics>(std::make_shared<Platform::SdlGraphics>(_window));
}

double RealWindow::Frame(Engine::Runtime& runtime) {
  double workedMs = 0;
  {
    // This block closes before the wait below, so the returned figure holds only the frame's work
    // and none of the sleep.
    const Stopwatch stopwatch(workedMs);
    if (!App::RunFrame(*_window, runtime, _clock)) {
      throw std::runtime_error("The window was closed.");
    }
  }
  _clock.WaitForNextFrame();
  return workedMs;
}

}  // namespace Playtest
