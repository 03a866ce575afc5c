/*
 * Turns the events that the host posts into the touches, wheel and keys of one frame. Post only
 * queues; BeginFrame clears what belonged to the last frame, then takes events in order until one
 * has to wait. That one stays at the front and holds back those behind it, so their order is kept.
 * The queries read the same per-run State and change only with the next BeginFrame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <string>

#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Engine::Input {
namespace {

// A finger that has kept within this many canvas units for this long is lying still.
constexpr float kStillRadius = 20;
constexpr double kStillSeconds = 0.25;

struct State {
  std::deque<InputEvent> pending;
  std::vector<Touch> touches;
  Vec2 pointer;
  Vec2 wheel;
  Vec2 wheelPosition;
  std::string keys;
  bool multiTouch = true;
  Vec2 restingAt;
  double restingSince = 0;

  // False when the event has to wait for the next frame.
  bool Take(const InputEvent& event) {
    // A move, release or cancel for an unknown id is taken without effect. A press with an id
    // still in use first cancels the old touch and waits until that is gone.
    const auto touch = std::ranges::find(touches, event.touchId, &Touch::id);
    const bool known = touch != touches.end();
    switch (event.kind) {
      case InputEvent::Kind::Press:
        return known ? CancelFirst(*touch) : Press(event);
      case InputEvent::Kind::Move:
        return !known || Move(*touch, event.position);
      case InputEvent::Kind::Release:
        return !known || Release(*touch, TouchPhase::Ended);
      case InputEvent::Kind::Cancel:
        return !known || Release(*touch, TouchPhase::Canceled);
      case InputEvent::Kind::CancelAll:
        // Stops at the first touch that can't end yet; the event then comes back next frame.
        // Touches already released count as done.
        return std::ranges::all_of(touches,
                                   [](Touch& each) { return Release(each, TouchPhase::Canceled); });
      case InputEvent::Kind::Wheel:
        wheel += event.wheel;
        wheelPosition = event.position;
        break;
      case InputEvent::Kind::Key:
        keys += event.key;
        break;
    }
    return true;
  }

  bool Press(const InputEvent& event) {
    if (!multiTouch && !touches.empty()) {
      // With multi-touch off, a press is dropped while the first finger is busy. Once that finger
      // has rested for kStillSeconds it is canceled instead, and the press waits a frame to take
      // its place.
      const bool isBusy =
          !touches[0].IsReleased() && Time::UnscaledNow() - restingSince < kStillSeconds;
      return isBusy || CancelFirst(touches[0]);
    }
    touches.push_back({event.touchId, TouchPhase::Began, event.position});
    Rest(event.position);
    return true;
  }

  bool Move(Touch& touch, Vec2 position) {
    if (touch.IsReleased() || position == touch.position) return true;
    // The frame of the press has to show Began, so the move waits.
    if (touch.phase == TouchPhase::Began) return false;
    // Moves within a frame add up: from x 10 to 14 and then 13, delta.x is 4 and then 3.
    touch = {touch.id, TouchPhase::Moved, position, touch.delta + position - touch.position};
    // Measured from where the rest began, not from the last move, so slow drift counts too: two
    // moves of 12 units the same way make 24 and restart the clock.
    if (glm::distance(position, restingAt) > kStillRadius * Screen::PixelsPerCanvasUnit()) {
      Rest(position);
    }
    return true;
  }

  static bool Release(Touch& touch, TouchPhase phase) {
    // A touch that began or moved in this frame keeps that phase and the event waits. Press, move
    // and release posted together show as Began, Moved and Ended in three frames.
    if (touch.phase == TouchPhase::Stationary) touch.phase = phase;
    return touch.IsReleased();
  }

  // Ends a touch that is in the way of an event, which then waits.
  static bool CancelFirst(Touch& touch) {
    Release(touch, TouchPhase::Canceled);
    return false;
  }

  void Rest(Vec2 position) {
    restingAt = position;
    restingSince = Time::UnscaledNow();
  }
};

bool FirstTouchIs(TouchPhase phase) { return !Touches().empty() && Touches()[0].phase == phase; }

}  // namespace

std::span<const Touch> Touches() { return PerRun<State>().touches; }
bool PointerWentDown() { return FirstTouchIs(TouchPhase::Began); }
bool PointerIsHeld() { return !Touches().empty() && !Touches()[0].IsReleased(); }
bool PointerMoved() { return FirstTouchIs(TouchPhase::Moved); }
bool PointerWentUp() { return !Touches().empty() && Touches()[0].IsReleased(); }
Vec2 PointerPosition() { return PerRun<State>().pointer; }
Vec3 PointerWorldPosition() { return ScreenToWorld(PointerPosition()); }
Vec2 WheelDelta() { return PerRun<State>().wheel; }
Vec2 WheelPosition() { return PerRun<State>().wheelPosition; }
bool KeyWentDown(char key) { return PerRun<State>().keys.find(key) != std::string::npos; }
void SetMultiTouch(bool enabled) { PerRun<State>().multiTouch = enabled; }
bool IsMultiTouch() { return PerRun<State>().multiTouch; }
void Post(const InputEvent& event) { PerRun<State>().pending.push_back(event); }

void BeginFrame() {
  State& state = PerRun<State>();
  // Has to come before the events are taken: Release ends only Stationary touches, and a waiting
  // press needs the released one gone.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.IsReleased(); });
  for (Touch& touch : state.touches) touch = {touch.id, TouchPhase::Stationary, touch.position};
  state.wheel = {};
  state.keys.clear();

  while (!state.pending.empty() && state.Take(state.pending.front())) state.pending.pop_front();
  if (!state.touches.empty()) state.pointer = state.touches[0].position;
}

}  // namespace Engine::Input
