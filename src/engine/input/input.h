#pragma once

#include <span>

#include "engine/core/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen. The left mouse button is one, too.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;

  bool IsReleased() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// What the host reports, at any time between two frames. Positions are screen pixels.
struct InputEvent {
  enum class Kind { Press, Move, Release, Cancel, CancelAll, Wheel, Key };

  Kind kind;
  Vec2 position;
  int touchId = 0;
  Vec2 wheel;
  // The key's character in upper case.
  char key = 0;
};

// The input of this frame. However quickly a touch comes and goes, it is seen to begin, to move
// and to end in frames of their own.
namespace Input {

std::span<const Touch> Touches();
// The first touch went down, is down, moved or went up in this frame.
bool PointerWentDown();
bool PointerIsHeld();
bool PointerMoved();
bool PointerWentUp();
// Where the first touch is or last was.
Vec2 PointerPosition();
Vec3 PointerWorldPosition();

Vec2 WheelDelta();
Vec2 WheelPosition();
// `key` is a character in upper case.
bool KeyWentDown(char key);

// With multi-touch off one finger counts at a time. Small children rest a hand on the glass, so a
// new finger takes over from one that is lying still.
void SetMultiTouch(bool enabled);
bool IsMultiTouch();

// For the host.
void Post(const InputEvent& event);
// For the runtime.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
