/*
 * Swings the net onto a tapped creature by placing it off to one side, turning it and then pulling
 * the creature to the hoop point, while the resting net is hidden.
 */
#include "levels/level2/racket.h"

#include <cmath>

namespace Level2 {
namespace {

constexpr float kSwingDegrees = -100;
constexpr float kSwingSeconds = 0.3f;
constexpr float kIntoHoopSeconds = 0.1f;

}  // namespace

void Racket::Describe(Fields& fields) { fields.Required("_racketIdle", _racketIdle); }

void Racket::Start() {
  _racketButterflyPos = object().Child(0);
  object().Hide();
  _racketIdle->Show();
}

void Racket::RacketCatching(Ref<SceneObject> target, float isLeft) {
  // A tween still running on the net would fight the placement below.
  Tweens::Kill(transform());
  _racketIdle->Hide();
  const float turn = isLeft != 0 ? 180.0f : 0.0f;
  transform().SetEulerAngles({0, turn, 0});
  transform().SetPosition(PositionOf(target));

  // From the hoop's side, so that the swing ends with the hoop on the target.
  const Vec2 at = rect().AnchoredPosition();
  const float height = rect().SizeDelta().y;
  const float width = target->rect().SizeDelta().x;
  const float hoop = std::abs(_racketButterflyPos->rect().AnchoredPosition().x);
  const float side = isLeft == 0 ? -1.0f : 1.0f;
  // With side -1, x 100, height 400 and width 100, the net starts at x -200; a hoop offset of 150
  // lifts it by 150.
  rect().SetAnchoredPosition({at.x + side * (height - width), at.y + hoop});

  object().Show();
  Rotate(this, {0, turn, kSwingDegrees}, kSwingSeconds).OnComplete(this, [this, target] {
    Move(target, PositionOf(_racketButterflyPos), kIntoHoopSeconds);
  });
}

}  // namespace Level2
