#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/prelude.h"

namespace Level1 {

// Moves an obstacle down the slope with the world, recycles it past the end line, and splashes
// when the skier runs through its patch.
class ParticleController : public Component {
 public:
  void Describe(Fields& fields) override;

  void PlayEffect();

 protected:
  void OnEnable() override;
  void OnDisable() override { _allowMove = false; }
  void Start() override;

 private:
  Routine FakeUpdated();
  void MoveParticle();
  // True when the obstacle went back to the pool.
  bool ResetParticle();

  bool _allowMove = false;
  Ref<Image> _itemImage;
  Ref<ParticleSystem> _dirtSplashParticleSystem;
  Ref<ParticleSystem> _waterSplashParticleSystem;
  Ref<Rigidbody2D> _rigidBody2d;
};

}  // namespace Level1
