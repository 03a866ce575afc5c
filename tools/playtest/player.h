#pragma once

#include <functional>
#include <optional>

#include "engine/core/world.h"
#include "playtest/headless_game.h"

namespace Playtest {

// A finger and a pair of eyes. It acts only through the input queue that the window fills, or
// through the window system when the game has a window, and runs the game's frames for as long as
// each gesture takes. Points are world positions.
class Player {
 public:
  explicit Player(HeadlessGame& game) : _game(game) {}

  void Press(Vec2 point);
  void MoveTo(Vec2 point, float seconds = 0.3f);
  void Release();
  // As when the window loses the focus.
  void Cancel();

  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.4f);
  // These two do nothing, and give false, when the object cannot be touched now.
  bool TapOn(Ref<SceneObject> object);
  bool DragFrom(Ref<SceneObject> object, Vec2 to, float seconds = 0.4f);

  void PressKey(char key);
  void TurnWheel(Vec2 point, Vec2 delta);

  // At least one frame.
  void Wait(float seconds = 0);
  // False when the time ran out first.
  bool WaitUntil(const std::function<bool()>& condition, float atMostSeconds = 30);

  Vec2 Finger() const { return _finger; }
  HeadlessGame& Game() const { return _game; }

 private:
  void Post(InputEvent::Kind kind);

  HeadlessGame& _game;
  Vec2 _finger;
};

// What a finger at that point would touch.
Ref<SceneObject> TouchedAt(Vec2 point);
// A point on the screen at which a finger would touch the object or something inside it; none
// while it is absent, hidden, covered or out of view.
std::optional<Vec2> TouchPoint(Ref<SceneObject> object);

}  // namespace Playtest
