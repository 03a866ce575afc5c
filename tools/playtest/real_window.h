#pragma once

#include <memory>

#include "app/frame_clock.h"
#include "engine/runtime.h"
#include "playtest/window_system_input.h"

namespace Playtest {

// The game in a window on the screen, on the real clock, as the desktop program runs it. Input
// reaches it only through the window system.
class RealWindow {
 public:
  // Throws, with a sentence for the user, when it cannot be opened.
  explicit RealWindow(Engine::Vec2 size);

  Engine::Vec2 SizeInPixels() const { return _window->SizeInPixels(); }
  // Makes the window the run's graphics.
  void ProvideGraphics();

  // Hands the window's events to the game, runs and shows a frame, and sleeps until the next one
  // is due. Returns the milliseconds of work, without the sleep. Throws once the window was closed
  // or the process was asked to end.
  double Frame(Engine::Runtime& runtime);
  void Send(const Engine::InputEvent& event) { _input.Send(event); }

 private:
  std::shared_ptr<Platform::SdlWindow> _window;
  WindowSystemInput _input;
  App::FrameClock _clock;
};

}  // namespace Playtest
