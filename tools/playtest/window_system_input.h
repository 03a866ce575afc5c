#pragma once

#include "engine/input/input.h"
#include "platform/sdl_window.h"

struct _XDisplay;

namespace Playtest {

// Sends input to the game's window through the X server's test extension, so that it comes back
// as the same events that a mouse and a keyboard give, and reaches the game through SDL.
class WindowSystemInput {
 public:
  // Throws, with a sentence for the user, when the window is not on an X display or does not fit
  // wholly on its screen.
  explicit WindowSystemInput(const Platform::SdlWindow& window);

  // Returns once the window's connection holds the resulting events, so that the next pump of
  // events hands them to the game. A touch other than the first has no mouse to come from.
  void Send(const Engine::InputEvent& event);

 private:
  void MovePointer(Engine::Vec2 screenPixels);
  void Click(unsigned int button, bool down);
  void Focus();

  const Platform::SdlWindow& _window;
  // SDL's own connection and window: a round trip on it brings the events in.
  _XDisplay* _display = nullptr;
  unsigned long _xWindow = 0;
  bool _isFocusLost = false;
};

}  // namespace Playtest
