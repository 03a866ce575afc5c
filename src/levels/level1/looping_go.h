#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/prelude.h"

namespace Level1 {

// An endless background layer. When the run starts it copies itself as a mirrored twin beside
// itself, and the two leapfrog each other at a share of the world's speed.
class LoopingGO : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("idleForce", idleForce); }

  void HorizontalLoopingGO();
  void StartMove() { StartRoutine(FakeUpdated()); }

  // The layer's share of the world's speed.
  float idleForce = 0.2f;

 protected:
  void Awake() override { _rigidbody2d = GetComponent<Rigidbody2D>(); }

 private:
  Routine FakeUpdated();
  void MoveGO();
  void ResetGO();

  Ref<Rigidbody2D> _rigidbody2d;
  Ref<SceneObject> _cloneGO;
};

}  // namespace Level1
