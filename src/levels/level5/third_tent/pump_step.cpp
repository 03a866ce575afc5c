/*
 * Blows the tent up one picture per accepted tap on the pump. Pump turns a click into a
 * ThirdTentController event, and Step0Controller answers it with a stroke of the handle, then the
 * next picture. _allowClick stays false during a stroke, so taps cannot overlap, and after the
 * last picture it is never set again. The step then hands over after a short delay.
 */
#include "levels/level5/third_tent/pump_step.h"

#include "engine/animation/clip_animation.h"
#include "levels/level5/third_tent/third_tent_controller.h"
#include "shell/audio/audio_manager.h"
#include "toolkit/common/master.h"

namespace Level5::ThirdTent::Step0 {

namespace {

constexpr float kLiftSeconds = 0.2f;
constexpr float kPushSeconds = 0.1f;
constexpr float kBackSeconds = 0.1f;
constexpr float kPushBelow = 10;
// The handle rises by half of what its width exceeds this.
constexpr float kHandleBase = 100;
constexpr float kHandOverDelay = 1;

}  // namespace

void Step0Controller::Describe(Fields& fields) {
  fields.Required("_tentPart", _tentPart);
  fields.Required("_tent", _tent);
  fields.Required("_pump", _pump);
  fields.Required("_tentStatusSprite", _tentStatusSprite);
  fields.Required("_turtorial", _turtorial);
  fields.Required("_itemGlowingVFX", _itemGlowingVFX);
}

void Step0Controller::Start() {
  ThirdTentController::SubscribePointerClickPump(this, &Step0Controller::OnPointerClickPump);
  _clickCount = 0;
  _allowClick = true;
  // Strokes are measured from this stored position, so the handle does not drift however often it
  // is tapped.
  _pumpDefaultPos = {_pump->rect().AnchoredPosition(), 0};
}

void Step0Controller::OnPointerClickPump() {
  if (!_allowClick) return;
  _allowClick = false;
  // True from the tap that will show the last picture: with five pictures, the fifth tap arrives
  // with _clickCount at 4.
  if (_clickCount >= PictureCount() - 1) {
    _turtorial->StopTurtorial();
    if (!_itemGlowingVFX->IsPlaying()) _itemGlowingVFX->Play();
  }
  const float restY = _pumpDefaultPos.y;
  // A handle 160 wide lifts by (160 - 100) * 0.5 = 30, so from a rest at 50 it goes to 80, down to
  // 40 and back to 50.
  const float liftY = restY + (_pump->rect().Size().x - kHandleBase) * 0.5f;
  Sequence(this)
      .Append(AnchorMoveY(_pump, liftY, kLiftSeconds))
      .Call([] { AudioManager::PlayLV5_ThirdTentPump(); })
      .Append(AnchorMoveY(_pump, restY - kPushBelow, kPushSeconds))
      .Call([] { AudioManager::PlayLV5_ThirdTentPumpTouch(); })
      .Append(AnchorMoveY(_pump, restY, kBackSeconds))
      .Call([this] {
        if (!_pump) return;
        AudioManager::PlayLV5_ThirdTent();
        ChangeTentStatus();
        // ChangeTentStatus has already counted this picture, so equality means that the last one
        // is showing.
        if (_clickCount < PictureCount()) {
          _allowClick = true;
        } else {
          _tent->GetComponent<ClipAnimation>()->Play();
        }
      });
}

void Step0Controller::ChangeTentStatus() {
  // An inactive tent leaves the count unchanged, so the next tap tries the same picture again.
  if (!_tent || !_tent->IsActiveInHierarchy() || _clickCount >= PictureCount()) return;
  _tent->GetComponent<Image>()->SetSprite(_tentStatusSprite[_clickCount]);
  if (_clickCount >= PictureCount() - 1) {
    // The delay leaves the last picture and the glow on screen for a second before the pump's part
    // is hidden.
    Delay(this, kHandOverDelay, [this] {
      if (_itemGlowingVFX->IsPlaying()) _itemGlowingVFX->Stop();
      _tentPart->Hide();
      ThirdTentController::Ins->OnChangeToStepTwo();
    });
  }
  ++_clickCount;
}

void Pump::Start() {
  eventTrigger = GetComponent<EventTrigger>();
  ORU::Common::Master::AddEventTriggerListener(
      eventTrigger, EventTriggerType::PointerClick, this,
      [] { ThirdTentController::Ins->OnPointerClickPump(); });
}

}  // namespace Level5::ThirdTent::Step0
