/*
 * Turns SDL's events into engine input and pauses. PumpEvents empties the queue through Handle,
 * which posts mouse and key events itself and passes fingers and window changes to their own
 * functions. The screen takes the window's size after the events, so their positions are still
 * worked out with the size set before.
 */
#include "platform/sdl_events.h"

#include <SDL.h>

#include <cctype>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace Platform {
namespace {

using namespace Engine;
using Kind = InputEvent::Kind;

// Tells the mouse from fingers, which are posted with SDL's finger ids.
constexpr int kMouseTouchId = -1;

// Flips the vertical axis: (0.25, 0.1) from the top left becomes (0.25, 0.9) of the screen's size
// from the bottom left.
Vec2 ToScreen(Vec2 fractionFromTopLeft) {
  return Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y) * Screen::Size();
}

// SDL gives the mouse in points, which can be larger than pixels. Dividing by the size in points
// leaves a fraction that suits both.
Vec2 MouseToScreen(const SdlWindow& window, int x, int y) {
  return ToScreen(Vec2(x, y) / window.SizeInPoints());
}

void PostFinger(Kind kind, const SDL_TouchFingerEvent& finger) {
  // A laptop's touch pad reports fingers too, but it drives the mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  Input::Post({kind, ToScreen({finger.x, finger.y}), static_cast<int>(finger.fingerId)});
}

void HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release of a button or key may go to another window now, so presses are not left
      // waiting for it.
      return Input::Post({Kind::CancelAll});
    case SDL_WINDOWEVENT_MINIMIZED:
      return runtime.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // Losing the focus does not pause, but gaining it resumes, as the other two events do.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return runtime.SetPaused(false);
  }
}

void Handle(const SDL_Event& event, const SdlWindow& window, Runtime& runtime) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Post({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                          MouseToScreen(window, event.button.x, event.button.y), kMouseTouchId});
    case SDL_MOUSEMOTION:
      return Input::Post(
          {Kind::Move, MouseToScreen(window, event.motion.x, event.motion.y), kMouseTouchId});
    case SDL_MOUSEWHEEL:
      return Input::Post({.kind = Kind::Wheel,
                          .position = MouseToScreen(window, event.wheel.mouseX, event.wheel.mouseY),
                          .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return PostFinger(Kind::Press, event.tfinger);
    case SDL_FINGERMOTION:
      return PostFinger(Kind::Move, event.tfinger);
    case SDL_FINGERUP:
      return PostFinger(Kind::Release, event.tfinger);
    case SDL_KEYDOWN:
      // SDL gives keys without a character, such as the arrows, codes far above 'z'; leaving them
      // out keeps the cast to char in range.
      if (event.key.repeat || event.key.keysym.sym > 'z') return;
      return Input::Post(
          {.kind = Kind::Key, .key = static_cast<char>(std::toupper(event.key.keysym.sym))});
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window, runtime);
  }
}

}  // namespace

bool PumpEvents(const SdlWindow& window, Runtime& runtime) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Events behind the request to quit stay unread.
    if (event.type == SDL_QUIT) return false;
    Handle(event, window, runtime);
  }
  Screen::Resize(window.SizeInPixels());
  return true;
}

}  // namespace Platform
