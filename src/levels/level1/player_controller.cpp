/*
 * Turns taps into jumps and touches into reports to the level. _isOnGround and _jumpCount decide
 * which jump a tap may start, and the level's flags can forbid both. Each jump, and the glide
 * after a boost, is a tween that ends in ResetEverything, the one place where the skier lands and
 * jumping is allowed again. A tween that is replaced must be killed first, or its landing could
 * come in the middle of the next move.
 */
#include "levels/level1/player_controller.h"

#include "levels/level1/level1_controller.h"
#include "levels/level1/particle_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/character.h"

namespace Level1 {
namespace {

using Anim = CharacterSpineAnimations;

constexpr float kJumpPower = 3;
constexpr float kDoubleJumpPower = 3.5f;
// Until then a second tap does nothing.
constexpr float kDoubleJumpDelay = 0.1f;
constexpr float kFruitFlightSeconds = 0.1f;
constexpr float kGlideBackSeconds = 0.5f;

}  // namespace

void PlayerController::Describe(Fields& fields) {
  fields.Required("_wingOnCharacter", _wingOnCharacter);
  fields.Required("_boost", _boost);
  fields.Required("_smokeParkle", _smokeParkle);
}

void PlayerController::Init() {
  _character = GetComponent<Character>();
  _isOnGround = true;
  _jumpCount = 0;
  // Taken once, on waking, as the ground position; jumps and glides return to it.
  _defaultPos = transform().Position();
  _smokeParkle->Play();
}

void PlayerController::Update() {
  const bool tapped = Input::PointerWentDown();
  // Without a running level there is nothing to jump in.
  const Level1_Controller* level = Level1_Controller::Ins.Get();
  const bool allowed = level && level->IsAllowedToJump();
  if (_isOnGround) {
    if (_jumpCount == 0 && tapped && allowed) PlayerJump();
    // Still on the ground means no jump began. After a fresh jump _jumpCount is still 0, so the
    // same tap cannot also trigger the double jump below.
    if (_isOnGround) return;
  }
  if (_jumpCount == 1 && tapped && allowed) PlayerDoubleJump();
}

void PlayerController::PlayerJump() {
  if (Level1_Controller::Ins->IsNotAllowJump() || !_isOnGround || _jumpCount != 0) return;
  _smokeParkle->Stop();
  AudioManager::PlayPlayerJump();
  Tweens::Kill(transform());
  _isOnGround = false;
  PlayAnimation(Anim::SKIS_UP, true);
  // The count reaches 1 only after the delay, which is what makes the double jump wait.
  Delay(this, kDoubleJumpDelay, [this] { ++_jumpCount; });
  Jump(this, _defaultPos, kJumpPower, 1, jumpDuration)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] { ResetEverything(); });
}

// Starts from the current height and takes a full 1.6 seconds: a second tap 0.8 seconds into the
// first jump lands the skier at 2.4. The count becomes 2, so a third tap does nothing.
void PlayerController::PlayerDoubleJump() {
  if (Level1_Controller::Ins->IsNotAllowJump() || _isOnGround || _jumpCount != 1) return;
  AudioManager::PlayPlayerJump();
  Tweens::Kill(transform());
  PlayAnimation(Anim::JUMP_WIN, false, [this] { PlayAnimation(Anim::SKIS_UP, true); });
  ++_jumpCount;
  Jump(this, _defaultPos, kDoubleJumpPower, 1, jumpDuration)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] { ResetEverything(); });
}

void PlayerController::ResetEverything() {
  _isOnGround = true;
  _jumpCount = 0;
  _smokeParkle->Play();
  PlayAnimation(Anim::SKIS_DOWN, true);
  _wingOnCharacter->Hide();
  Level1_Controller::Ins->ResetAfterGetWing();
}

void PlayerController::Boosting() {
  _boost->Show();
  _wingOnCharacter->Show();
}

void PlayerController::ResetPos() {
  _boost->Hide();
  // Landing waits for the half-second glide, so the level keeps jumps off until the skier is down.
  MoveY(this, _defaultPos.y, kGlideBackSeconds).SetEase(Ease::Linear).OnComplete(this, [this] {
    ResetEverything();
  });
}

void PlayerController::OnTriggerEnter(Collider2D& other) {
  Level1_Controller& level = *Level1_Controller::Ins;
  SceneObject& touched = other.object();
  if (other.Tag() == "Particle") {
    touched.Parent()->GetComponent<ParticleController>()->PlayEffect();
    level.OnRunThroughParticle();
  }
  if (other.Tag() == "StarOnParticle") TakeFruit(touched);
  // Once the last gift is lit, wings are ignored, so no boost can lift the skier as the gate comes
  // in.
  if (other.Tag() == "Wing" && !level.IsNotAllowJump()) {
    level.OnPlayerGetWing(&object(), &touched);
  }
}

// The fruit counts at once; it reaches the skier a moment later and goes.
void PlayerController::TakeFruit(SceneObject& fruit) {
  object().Child(1)->GetComponent<ParticleSystem>()->Play();
  const Ref<SceneObject> taken = &fruit;
  // Flies to where the skier is at the touch. The obstacle's reset later puts the fruit back and
  // shows it.
  Move(taken, transform().Position(), kFruitFlightSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(this, [taken] { taken->Hide(); });
  Level1_Controller::Ins->OnGetFruit();
}

void PlayerController::PlayAnimation(const char* name, bool loop, Callback then) {
  _character->PlayCharacterAnimation(name, loop, false, std::move(then));
}

}  // namespace Level1
