/*
 * Slides the grass at the level's speed and puts it back at the spawn position once it passes the
 * end. Start fetches the body and rectangle before it starts the routine, which uses both once a
 * frame.
 */
#include "levels/level1/grass_controller.h"

#include "levels/level1/level1_controller.h"

namespace Level1 {

void GrassController::Start() {
  _rigidBody2d = GetComponent<Rigidbody2D>();
  _rectTransform = &rect();
  StartRoutine(FakeUpdated());
}

Routine GrassController::FakeUpdated() {
  while (true) {
    MoveGrass();
    ResetGrass();
    co_yield NextFrame{};
  }
}

void GrassController::MoveGrass() {
  // Without a running level, as when it is done, the grass stands still.
  const Level1_Controller* level = Level1_Controller::Ins.Get();
  if (!level || level->IsDone()) {
    // The body would keep its last velocity, so it has to be zeroed.
    _rigidBody2d->velocity = {};
    return;
  }
  const Vec2 right(transform().Right());
  _rigidBody2d->velocity = (_isReverted ? right : -right) * level->SpeedForce();
}

void GrassController::ResetGrass() {
  const Level1_Controller* level = Level1_Controller::Ins.Get();
  if (!level || level->IsDone()) return;
  const Vec3 position = _rectTransform->Position();
  const Vec3 end = level->EndPos()->transform().Position();
  // Reaching the end on one axis is enough: at or left of its x, or at or above its y.
  if (position.x <= end.x || position.y >= end.y) {
    _rectTransform->SetPosition(level->SpawnPos()->transform().Position());
  }
}

}  // namespace Level1
