#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/prelude.h"

class Character;

namespace Level1 {

// The running skier: taps make it jump and jump again in the air, and what it touches on the slope
// goes to the level controller.
class PlayerController : public Component, public TriggerListener {
 public:
  void Describe(Fields& fields) override;

  void PlayerJump();
  void PlayerDoubleJump();
  // A wing boost starts.
  void Boosting();
  // A wing boost ends: glides back to the ground, then lands.
  void ResetPos();

 protected:
  void Awake() override { Init(); }
  void Update() override;
  void OnTriggerEnter(Collider2D& other) override;

 private:
  static constexpr float jumpDuration = 1.6f;

  void Init();
  void ResetEverything();
  void PlayAnimation(const char* name, bool loop, Callback then = {});
  void TakeFruit(SceneObject& fruit);

  int _jumpCount = 0;
  bool _isOnGround = true;
  Vec3 _defaultPos;
  Ref<SceneObject> _wingOnCharacter;
  Ref<SceneObject> _boost;
  Ref<ParticleSystem> _smokeParkle;
  Ref<Character> _character;
};

}  // namespace Level1
