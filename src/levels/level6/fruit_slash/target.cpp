/*
 * Plays out one thrown target: it flies, may be cut once, and is hidden when it falls below its
 * starting height. OnTargetHit sends a hit to the nest's or the wood's own sequence. What breaks
 * apart is a copy placed under _removeObjectParent, so the target itself can be thrown again.
 * ResetForces undoes the cut and must run before each new throw.
 */
#include "levels/level6/fruit_slash/target.h"

#include "levels/level6/level6_controller.h"
#include "shell/audio/audio_manager.h"

namespace FruitSlash {
namespace {

constexpr float kNestFrameSeconds = 0.1f;
constexpr float kPiecesSeconds = 2;
constexpr float kPieceSpin = 0.5f;
constexpr float kPieceGravityScale = 3;
constexpr float kPieceImpulse = 10;
constexpr int kTimeReward = 10;
constexpr float kIconFlightSeconds = 1;
constexpr float kIconFadeDelay = 0.5f;
constexpr float kIconFadeSeconds = 0.5f;

}  // namespace

std::vector<std::string_view> EnumNames(WoodType) { return {"Star", "Time", "BeeHoney"}; }

void Target::Describe(Fields& fields) {
  fields.Required("_mainPart", _mainPart);
  fields.Optional("_honeyFull", _honeyFull);
  fields.Optional("_spriteHoneyList", _spriteHoneyList);
  fields.Optional("_isGotReward", _isGotReward);
  fields.Optional("_star", _star);
  fields.Required("_type", _type);
  fields.Optional("_honeyRemovedPart", _honeyRemovedPart);
}

void Target::OnFieldsBound() {
  if (_type != WoodType::BeeHoney) return;
  if (_spriteHoneyList.size() < 2 || !_honeyRemovedPart) {
    throw std::invalid_argument("a bee nest needs two frames in _spriteHoneyList and pieces");
  }
}

void Target::Awake() {
  _myRigidbody = GetComponent<Rigidbody2D>();
  _slashCount = 0;
  // Kinematic pieces are not pulled by gravity, so the wood holds together until BreakApart frees
  // the pieces of its copy.
  for (const Ref<SceneObject>& piece : _mainPart->Children()) {
    piece->GetComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  }
}

void Target::Update() {
  // ResetForces sets this limit to the starting height; a target just placed there is not below it
  // and stays shown.
  if (transform().Position().y < destroyPosY) object().Hide();
}

Ref<Image> Target::NestImage() const { return object().Child(1)->GetComponent<Image>(); }

void Target::OnTargetHit(Vec3 hitPosititon) {
  // The blade may report the same target on many updates; only the first hit of a throw counts.
  if (_slashCount != 0) return;
  _slashCount = 1;
  if (_type == WoodType::BeeHoney) {
    CutBeeNest();
  } else {
    CutWood(hitPosititon);
  }
}

void Target::CutBeeNest() {
  AudioManager::PlaySlashBeeNestSound();
  // The two damaged pictures appear after 0.1 and 0.2 seconds, and at 0.3 the nest bursts and is
  // hidden.
  Delay(this, kNestFrameSeconds, [this] {
    NestImage()->SetSprite(_spriteHoneyList[0]);
    Delay(this, kNestFrameSeconds, [this] {
      NestImage()->SetSprite(_spriteHoneyList[1]);
      Delay(this, kNestFrameSeconds, [this] {
        Level6::Level6_Controller::Ins->HoneyOnScreen();
        const Ref<SceneObject> copy =
            Instantiate(_honeyRemovedPart, _removeObjectParent, _mainPart->transform().Position());
        copy->Show();
        BreakApart(copy);
        object().Child(1)->Hide();
      });
    });
  });
}

void Target::CutWood(Vec3 hitPosition) {
  AudioManager::PlaySlashWoodSound();
  _mainPart->Hide();
  const Ref<SceneObject> copy =
      Instantiate(_mainPart, _removeObjectParent, _mainPart->transform().Position());
  // The copy is made from a part that was just hidden, so it has to be shown itself.
  copy->Show();
  if (_isGotReward && _star) SendRewardIcon(hitPosition);
  BreakApart(copy);
  // The second argument tells whether the cut fell left of the target's centre: a hit at x = 1 on
  // a target at x = 2 gives true.
  Level6::Level6_Controller::Ins->SlashCombo(hitPosition, hitPosition.x < transform().Position().x);
}

// Sends a copy of the icon to the star counter's position, or for a timer wood adds 10 to the
// timer and sends it to the clock's.
void Target::SendRewardIcon(Vec3 hitPosition) {
  Level6::Level6_Controller& controller = *Level6::Level6_Controller::Ins;
  Ref<SceneObject> destination = controller.StarPos();
  if (_type == WoodType::Time) {
    controller.IncreaseTimer(kTimeReward);
    destination = controller.TimePos();
  }
  const Ref<SceneObject> icon = Instantiate(_star, _removeObjectParent, hitPosition);
  icon->Show();
  Move(icon, destination->transform().Position(), kIconFlightSeconds);
  // The fade starts halfway through the flight and ends with it, 0.5 + 0.5 = 1 second, so the icon
  // is destroyed as it arrives.
  Fade(icon->GetComponent<Image>(), 0, kIconFadeSeconds)
      .SetDelay(kIconFadeDelay)
      .OnComplete(icon, [icon] { icon->Destroy(); });
  _star->Hide();
}

void Target::BreakApart(Ref<SceneObject> copy) {
  const auto pieces = copy->Children();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Rigidbody2D& body = *pieces[i]->GetComponent<Rigidbody2D>();
    body.AddTorqueImpulse(i == 0 ? -kPieceSpin : kPieceSpin);
    body.bodyType = BodyType::Dynamic;
    body.gravityScale = kPieceGravityScale;
    // The random point lies within a circle of radius 1, so each piece gets its own direction and
    // a push of at most 10.
    body.AddImpulse(kPieceImpulse * Random::InsideUnitCircle());
  }
  // The copy was created with a position only; this gives it the tilt the target had reached in
  // its spin.
  copy->transform().SetEulerAngles(_mainPart->transform().EulerAngles());
  // The delay belongs to the copy, so it does not depend on what happens to the target meanwhile.
  Delay(copy, kPiecesSeconds, [copy] { copy->Destroy(); });
}

// Despite its name this also restores the looks: the wood and its icon are shown again, and a nest
// gets its full picture back.
void Target::ResetForces() {
  if (_type != WoodType::BeeHoney && !_mainPart->IsActive()) _mainPart->Show();
  if (_isGotReward && _star && !_star->IsActive()) _star->Show();
  if (_type == WoodType::BeeHoney) {
    object().Child(1)->Show();
    NestImage()->SetSprite(_honeyFull);
  }
  transform().SetPosition(_defaultPos);
  destroyPosY = _defaultPos.y;
  // A target taken again while still in the air would otherwise add this throw to the last.
  _myRigidbody->velocity = {};
  _myRigidbody->angularVelocity = 0;
  // Makes the target cuttable again.
  _slashCount = 0;
}

void Target::AddRandomHorizontalForce(float maxHorizontalForce, const std::string& side) {
  // With a maximum of 5 the push lies between 3.75 and 5; LEFT sends it towards positive x, other
  // text towards negative x.
  const float magnitude = Random::Range(0.75f * maxHorizontalForce, maxHorizontalForce);
  _myRigidbody->AddImpulse({side == "LEFT" ? magnitude : -magnitude, 0});
}

}  // namespace FruitSlash
