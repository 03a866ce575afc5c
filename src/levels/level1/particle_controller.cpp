/*
 * Steps an obstacle once a frame: it sets the velocity from the level's speed, then tests the end
 * line. Past the line the obstacle resets itself and its fruit, hides, and ends its routine;
 * OnEnable starts a new one at the next release. On the first release the body is not yet fetched,
 * so Start begins the routine instead.
 */
#include "levels/level1/particle_controller.h"

#include "levels/level1/level1_controller.h"
#include "levels/level1/target.h"

namespace Level1 {

void ParticleController::Describe(Fields& fields) {
  fields.Optional("_itemImage", _itemImage);
  fields.Optional("_dirtSplashParticleSystem", _dirtSplashParticleSystem);
  fields.Optional("_waterSplashParticleSystem", _waterSplashParticleSystem);
}

void ParticleController::OnEnable() {
  _allowMove = true;
  // Hiding the obstacle ended its step; each release after the first starts it again.
  if (_rigidBody2d) StartRoutine(FakeUpdated());
}

void ParticleController::Start() {
  _rigidBody2d = GetComponent<Rigidbody2D>();
  StartRoutine(FakeUpdated());
}

Routine ParticleController::FakeUpdated() {
  while (true) {
    MoveParticle();
    if (ResetParticle()) co_return;
    co_yield NextFrame{};
  }
}

void ParticleController::MoveParticle() {
  // Without a running level, as when it is done, the obstacle stands still.
  const Level1_Controller* level = Level1_Controller::Ins.Get();
  if (!level || level->IsDone()) {
    _rigidBody2d->velocity = {};
  } else if (_allowMove) {
    _rigidBody2d->velocity = -Vec2(transform().Right()) * level->SpeedForce();
  }
}

bool ParticleController::ResetParticle() {
  const Level1_Controller* level = Level1_Controller::Ins.Get();
  if (!level) return false;
  const Vec3 position = transform().Position();
  const Vec3 end = level->EndPos()->transform().Position();
  // The world moves left and up, so reaching either coordinate is enough. With the end at (-10,
  // 3), an obstacle at (-9, 2.8) goes on and one at (-9, 3) is recycled.
  if (position.x > end.x && position.y < end.y) return false;
  GetComponent<ParticleRunning::Target>()->ResetForces();
  object().Hide();
  return true;
}

void ParticleController::PlayEffect() {
  const bool dirt =
      _itemImage && _itemImage->GetSprite() && _itemImage->GetSprite()->name == "Dirt";
  // Without an image or a sprite it falls back to the water splash.
  const Ref<ParticleSystem> splash = dirt ? _dirtSplashParticleSystem : _waterSplashParticleSystem;
  if (splash) splash->Play();
}

}  // namespace Level1
