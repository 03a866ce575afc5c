#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/prelude.h"

namespace Level1 {

// A piece of slope decor: it moves with the world and comes back at the spawn point once it is
// past the end line.
class GrassController : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("_isReverted", _isReverted); }

 protected:
  void Start() override;

 private:
  Routine FakeUpdated();
  void MoveGrass();
  void ResetGrass();

  // Moves along its right direction instead of its left.
  bool _isReverted = false;
  Ref<Rigidbody2D> _rigidBody2d;
  RectTransform* _rectTransform = nullptr;
};

}  // namespace Level1
