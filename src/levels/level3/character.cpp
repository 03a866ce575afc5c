/*
 * Drives a customer at the table: it takes its seat, asks for a dish in a bubble, opens its mouth
 * when the cooked dish comes near, and eats or refuses what is dropped on it. The flags
 * _readyToEat and _hasEaten guard these steps: FinishCooking must come before a dish is accepted,
 * and Init clears both for another order. A dish accepted in OnDrop pays a star and makes the
 * controller check the food.
 */
#include "levels/level3/character.h"

#include "levels/level3/item.h"
#include "levels/level3/level3_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/character_animations.h"
#include "shell/gameplay/star_increase.h"

namespace Level3 {
namespace {

using Anim = CharacterSpineAnimations;

constexpr float kWalkSeconds = 0.5f;
// How far a customer drops to stand up, so that its head stays where it was.
constexpr float kStandDrop = 0.6f;
constexpr float kBubbleSeconds = 0.2f;
constexpr float kAskSeconds = 1;
constexpr float kStarDelay = 0.5f;
constexpr float kStarHopPower = 2;
constexpr float kStarHopSeconds = 0.3f;
constexpr float kStarFlightSeconds = 0.5f;
constexpr float kEatSeconds = 1;
constexpr float kCheerSeconds = 1;
constexpr int kLaughingCustomer = 2;

}  // namespace

void Character::Describe(Fields& fields) {
  fields.Optional("_id", _id);
  fields.Required("_thinking", _thinking);
  fields.Required("_readyPos", _readyPos);
  fields.Required("_animationSpineController", _animationSpineController);
  fields.Required("_starPrefab", _starPrefab);
  fields.Required("_dragParent", _dragParent);
}

void Character::Awake() {
  _alreadyInReadyPos = _readyToEat = _hasEaten = _changeAnim = false;
  _anim = {};
  _animationSpineController->InitValue(nullptr);
  PlayAnimation(Anim::SIT_IDLE, true);
  _thinking->Hide();
  _thinking->transform().SetLocalScale(0);
}

// A looping animation drops its callback, so only a single run can lead on to another animation,
// as the head shake in OnDrop does.
void Character::PlayAnimation(const std::string& animName, bool loop, bool hasEvent,
                              Callback callback) {
  _anim.animName = animName;
  _animationSpineController->PlayAnimation(_anim, loop, hasEvent, loop ? Callback{} : callback);
}

// The customer counts as seated only when the walk ends; after that, further calls do nothing.
void Character::MoveToReadyPos() {
  if (_alreadyInReadyPos) return;
  if (!object().IsActive()) object().Show();
  MoveY(transform(), SeatY(), kWalkSeconds).OnComplete(this, [this] { _alreadyInReadyPos = true; });
}

void Character::SetY(float y) {
  const Vec3 position = transform().Position();
  transform().SetPosition({position.x, y, position.z});
}

void Character::ShowInBubble(const Sprite& itemImage) {
  _thinking->Child(0)->GetComponent<Image>()->SetSprite(itemImage);
  _thinking->Show();
  Scale(_thinking, 1, kBubbleSeconds);
}

// The scale goes back to 0 so that ShowInBubble can grow the bubble from nothing next time.
void Character::HideBubble() {
  _thinking->Hide();
  _thinking->transform().SetLocalScale(0);
}

// Stands the customer up, opens the bubble and seats it again after 1.2 s, leaving the bubble
// open. Both heights are reckoned from SeatY, not from the present y, so repeated asking does not
// make the customer sink: a seat at 1 gives 0.4 and then 1 again.
void Character::Ask(const Sprite& itemImage) {
  Sequence(this)
      .Call([this] {
        SetY(SeatY() - kStandDrop);
        PlayAnimation(Anim::POSE_1, true);
        AudioManager::PlayILikeItBoyVoice();
      })
      .Call([this, itemImage] { ShowInBubble(itemImage); })
      .Wait(kBubbleSeconds + kAskSeconds)
      .Call([this] {
        SetY(SeatY());
        PlayAnimation(Anim::SIT_IDLE, true);
      });
}

void Character::InitWantSomething(float delayTime, const Sprite& itemImage) {
  Delay(this, delayTime, [this, itemImage] { Ask(itemImage); });
}

void Character::WantSomething(const Sprite& itemImage) { Ask(itemImage); }

void Character::WantSomethingOnlyChangeImage(const Sprite& itemImage) {
  if (!_readyToEat) Ask(itemImage);
}

// Changes the picture without standing up or speaking, unlike WantSomethingOnlyChangeImage.
void Character::WantSomethingOnlyChangeImageDone(const Sprite& itemImage) {
  if (!_readyToEat) ShowInBubble(itemImage);
}

// Leaves _changeAnim alone, since a meal still being eaten clears it itself when its delay ends.
void Character::Init(const std::vector<int>&) {
  _alreadyInReadyPos = _readyToEat = _hasEaten = false;
}

void Character::FinishCooking() {
  // Only the first call after a reset speaks; repeats find the flag already set.
  if (std::exchange(_readyToEat, true)) return;
  if (Random::Range(0, 2) == 1) {
    AudioManager::PlayMainmenu_Voice2();
  } else {
    AudioManager::PlayMainmenu_Voice4();
  }
}

void Character::BeReadyToEat() {
  if (!_readyToEat || _hasEaten) return;
  PlayAnimation(Anim::SIT_AAAA, true);
  AudioManager::PlayMainmenu_Voice0();
}

// Closes the mouth that BeReadyToEat opened. After the meal neither does anything, so the eating
// animation is not cut off.
void Character::NotBeReadyToEat() {
  if (_readyToEat && !_hasEaten) PlayAnimation(Anim::SIT_IDLE, true);
}

void Character::OnDrop(const PointerEvent& event) {
  if (!event.pointerDrag) return;
  const Ref<Item> dish = event.pointerDrag->GetComponent<Item>();
  if (!dish) return;
  // The customer's food must be ready, the dish cooked and its id the customer's own. Otherwise
  // the customer shakes its head and the dish is left as it is.
  if (!_readyToEat || !dish->FinishedCooking() || dish->Id() != _id) {
    AudioManager::PlayMainmenu_Voice2();
    PlayAnimation(Anim::SIT_SHAKE_HEAD, false, false,
                  [this] { PlayAnimation(Anim::SIT_IDLE, true); });
    return;
  }

  dish->SetHasBeenEaten(true);
  _hasEaten = true;
  HideBubble();
  // Stops any movement of the dish before it is put back, so that no tween carries it off again.
  Tweens::Kill(dish->transform());
  PayStar();
  if (dish->DragParent()) {
    dish->object().SetParent(dish->DefaultParent());
    dish->object().SetAsFirstSibling();
  }
  dish->Init();
  dish->object().Hide();
  // Called once _hasEaten is set and the dish is put away, so the controller's check finds this
  // order finished.
  Level3_Controller::Ins->CheckAllFoodIsReadyForNewState();

  // A dish accepted while the customer still chews has been paid for above, but does not restart
  // the animation or add a second delay that would end it.
  if (std::exchange(_changeAnim, true)) return;
  PlayAnimation(Anim::SIT_EAT, true);
  Delay(this, kEatSeconds, [this] {
    if (Random::Range(0, 2) == 1) {
      AudioManager::PlayTobrikKhen();
    } else {
      AudioManager::PlayEatBoySound();
    }
    _changeAnim = false;
    PlayAnimation(Anim::SIT_IDLE, true);
  });
}

// The star owns its delay and its sequence, and their callbacks hold the star rather than the
// customer. It hops on the spot, flies to the counter and raises the count on arrival, 1.3 s after
// the meal is accepted.
void Character::PayStar() {
  const Ref<SceneObject> star = Instantiate(_starPrefab, _dragParent, transform().Position());
  star->Hide();
  Delay(star, kStarDelay, [star] {
    star->Show();
    const Vec3 here = star->transform().Position();
    const Vec3 counter = Level3_Controller::Ins->StarPos()->transform().Position();
    Sequence(star)
        .Append(Jump(star, here, kStarHopPower, 1, kStarHopSeconds))
        .Append(Move(star, counter, kStarFlightSeconds))
        .Call([star] {
          StarIncrease::IncreaseStar(1);
          star->Destroy();
        });
  });
}

// Stands up and sits down by the same drop as Ask, so that the head keeps its height during the
// laugh.
void Character::CongratulationAnim() {
  SetY(SeatY() - kStandDrop);
  PlayAnimation(_id == kLaughingCustomer ? Anim::LAUGH : Anim::IDLE_LAUGH, true);
  Delay(this, kCheerSeconds, [this] {
    SetY(SeatY());
    PlayAnimation(Anim::SIT_IDLE, true);
  });
}

}  // namespace Level3
