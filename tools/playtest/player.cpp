/*
 * Turns gestures into input events and runs the game while they last. Each event is followed by a
 * frame before the next is sent, so the game advances between a press, its moves and its release.
 * Moves start from the finger's last position and a release lands on it, so a gesture begins with
 * a press.
 */
#include "playtest/player.h"

namespace Playtest {
namespace {

// Never below one, so a wait of 0 still runs a frame and MoveTo has no zero to divide by.
int FramesIn(float seconds) {
  return std::max(static_cast<int>(glm::round(seconds / HeadlessGame::kFrameSeconds)), 1);
}

}  // namespace

void Player::Post(InputEvent::Kind kind) {
  _game.Send({kind, WorldToScreen(_finger)});
  _game.Step();
}

void Player::Press(Vec2 point) {
  _finger = point;
  Post(InputEvent::Kind::Press);
}

void Player::MoveTo(Vec2 point, float seconds) {
  // Kept because _finger changes on every pass: over 4 frames it goes 1/4, 1/2, 3/4 and then all
  // of the way.
  const Vec2 from = _finger;
  for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
    _finger = Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames));
    Post(InputEvent::Kind::Move);
  }
}

void Player::Release() { Post(InputEvent::Kind::Release); }
void Player::Cancel() { Post(InputEvent::Kind::CancelAll); }

void Player::Tap(Vec2 point) {
  Press(point);
  Wait();
  Release();
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  MoveTo(to, seconds);
  Wait();
  Release();
}

bool Player::TapOn(Ref<SceneObject> object) {
  const auto point = TouchPoint(object);
  if (point) Tap(*point);
  return point.has_value();
}

bool Player::DragFrom(Ref<SceneObject> object, Vec2 to, float seconds) {
  const auto point = TouchPoint(object);
  if (point) Drag(*point, to, seconds);
  return point.has_value();
}

void Player::PressKey(char key) {
  _game.Send({.kind = InputEvent::Kind::Key, .key = key});
  _game.Step();
}

void Player::TurnWheel(Vec2 point, Vec2 delta) {
  _game.Send({.kind = InputEvent::Kind::Wheel, .position = WorldToScreen(point), .wheel = delta});
  _game.Step();
}

void Player::Wait(float seconds) {
  for (int frame = FramesIn(seconds); frame > 0; --frame) _game.Step();
}

bool Player::WaitUntil(const std::function<bool()>& condition, float atMostSeconds) {
  // Tested before each frame, so a condition that already holds costs no time; the call after the
  // loop catches one met on the last frame.
  for (int frame = FramesIn(atMostSeconds); frame > 0 && !condition(); --frame) _game.Step();
  return condition();
}

Ref<SceneObject> TouchedAt(Vec2 point) { return Raycast(WorldToScreen(point)); }

std::optional<Vec2> TouchPoint(Ref<SceneObject> object) {
  if (!object || !object->IsActiveInHierarchy()) return std::nullopt;
  // The middle comes first; the other eight points help when something covers it.
  constexpr float kFractions[] = {0.5f, 0.2f, 0.8f};
  for (const auto& graphic : object->GetComponentsInChildren<Graphic>()) {
    if (!graphic->IsActiveAndEnabled() || !graphic->IsRaycastTarget()) continue;
    for (const float y : kFractions) {
      for (const float x : kFractions) {
        const Vec2 point = graphic->transform().ToWorld() * graphic->rect().LocalRect().At({x, y});
        if (!VisibleWorld().Contains(point)) continue;
        if (const auto hit = TouchedAt(point); hit && hit->IsInside(*object)) return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace Playtest
