/*
 * Turns the engine's input events into fake mouse and keyboard events on the X server. The
 * constructor borrows the display and window from SDL and checks that input can reach all of the
 * window. After that, each event sent moves the pointer, clicks or taps a key, and ends with a
 * sync. Losing the focus is remembered between calls, because the next press or key must first win
 * it back.
 */
#include "playtest/window_system_input.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/render/screen.h"

// Last, since X defines names such as None and Bool as macros.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace Playtest {
namespace {

using Kind = Engine::InputEvent::Kind;

constexpr unsigned int kLeftButton = 1;
// X reports each notch of a wheel as a click of one of these.
constexpr unsigned int kWheelUp = 4, kWheelDown = 5, kWheelLeft = 6, kWheelRight = 7;

}  // namespace

WindowSystemInput::WindowSystemInput(const Platform::SdlWindow& window) : _window(window) {
  SDL_SysWMinfo info;
  // SDL reads this version to learn which layout of the struct the caller was built with, so it
  // must be set before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(SDL_RenderGetWindow(window.Renderer()), &info) ||
      info.subsystem != SDL_SYSWM_X11) {
    throw std::runtime_error("Input through the window system needs an X display.");
  }
  _display = info.info.x11.display;
  _xWindow = info.info.x11.window;
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(_display, &event, &error, &major, &minor)) {
    throw std::runtime_error("The X server has no test extension to send input with.");
  }

  XWindowAttributes attributes;
  XGetWindowAttributes(_display, _xWindow, &attributes);
  int left = 0, top = 0;
  ::Window child = 0;
  // Asks for the corner relative to the root window, since a window manager may have put the
  // window inside a frame of its own.
  XTranslateCoordinates(_display, _xWindow, attributes.root, 0, 0, &left, &top, &child);
  const ::Screen* screen = attributes.screen;
  // The pointer cannot leave the screen, so any part of the window beyond its edge could not be
  // touched.
  if (left < 0 || top < 0 || left + attributes.width > screen->width ||
      top + attributes.height > screen->height) {
    throw std::runtime_error("The window does not fit on the screen; make it smaller.");
  }
}

void WindowSystemInput::Send(const Engine::InputEvent& event) {
  switch (event.kind) {
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
      // Refused rather than ignored, so that a script with two fingers does not pass as if both
      // had been used.
      if (event.touchId > 0) throw std::logic_error("A mouse has only one finger.");
      if (event.kind == Kind::Press) Focus();
      MovePointer(event.position);
      // The pointer is already in place by now, so the button goes down or up at the event's
      // position; a move sends no button.
      if (event.kind != Kind::Move) Click(kLeftButton, event.kind == Kind::Press);
      break;
    case Kind::Cancel:
    case Kind::CancelAll:
      // Losing the focus is what lets go of every touch.
      XSetInputFocus(_display, None, RevertToNone, CurrentTime);
      _isFocusLost = true;
      break;
    case Kind::Wheel:
      MovePointer(event.position);
      // Each direction has its own button: positive y clicks the up button, and positive x the
      // left one.
      for (const auto& [amount, forward, back] :
           {std::tuple{event.wheel.y, kWheelUp, kWheelDown},
            std::tuple{event.wheel.x, kWheelLeft, kWheelRight}}) {
        // Amounts are rounded to whole notches: 2.4 gives two clicks, -1 gives one click of the
        // opposite button, and 0.3 gives none.
        for (int notch = static_cast<int>(std::lround(std::abs(amount))); notch > 0; --notch) {
          Click(amount > 0 ? forward : back, true);
          Click(amount > 0 ? forward : back, false);
        }
      }
      break;
    case Kind::Key: {
      Focus();
      // A letter or a digit is its own key name in X. Lower case is looked up because no Shift is
      // sent with it: 'R' becomes "r".
      const char name[] = {static_cast<char>(std::tolower(event.key)), 0};
      const KeyCode code = XKeysymToKeycode(_display, XStringToKeysym(name));
      if (code == 0) throw std::invalid_argument(std::string("No key gives '") + name + "'.");
      XTestFakeKeyEvent(_display, code, True, CurrentTime);
      XTestFakeKeyEvent(_display, code, False, CurrentTime);
      break;
    }
  }
  // Xlib holds requests back in a buffer; this sends them and waits until the server has handled
  // them.
  XSync(_display, False);
}

// Engine pixels count up from the bottom; the window's points down from the top.
void WindowSystemInput::MovePointer(Engine::Vec2 screenPixels) {
  // With a window of 800 by 600 points and 1600 by 1200 pixels the scale is 0.5, so pixel (400,
  // 900) flips to (400, 300) and becomes point (200, 150).
  const Engine::Vec2 scale = _window.SizeInPoints() / Engine::Screen::Size();
  const Engine::Vec2 point =
      Engine::Vec2(screenPixels.x, Engine::Screen::Size().y - screenPixels.y) * scale;
  XWindowAttributes attributes;
  XGetWindowAttributes(_display, _xWindow, &attributes);
  int x = 0, y = 0;
  ::Window child = 0;
  // Looked up anew for each move, so the pointer still lands right after the window has been
  // moved.
  XTranslateCoordinates(_display, _xWindow, attributes.root, static_cast<int>(point.x),
                        static_cast<int>(point.y), &x, &y, &child);
  // Screen -1 means the one the pointer is on now.
  XTestFakeMotionEvent(_display, -1, x, y, CurrentTime);
}

void WindowSystemInput::Click(unsigned int button, bool down) {
  XTestFakeButtonEvent(_display, button, down ? True : False, CurrentTime);
}

// As a click on a window that lost the focus gives it back.
void WindowSystemInput::Focus() {
  // Reads and clears the flag in one step, so the focus is asked for once after a cancel and not
  // at every press.
  if (!std::exchange(_isFocusLost, false)) return;
  XSetInputFocus(_display, _xWindow, RevertToParent, CurrentTime);
}

}  // namespace Playtest
