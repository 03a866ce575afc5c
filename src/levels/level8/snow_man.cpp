/*
 * Previews and keeps the parts on the snowman. A drag goes through BodyPartIdleAnim, which shows
 * the pictures and starts a pulse; the release ends in OnDrop or StopIdle. A base part is done
 * with its drop and moves the level on, while another kind can be dropped again and again until
 * its done flag is set from outside. Once a flag is set, previews and drops of that kind change no
 * picture. _count tells whether the step already has a choice to protect.
 */
#include "levels/level8/snow_man.h"

#include "levels/level8/level8_controller.h"
#include "levels/level8/snow_man_body_part.h"
#include "shell/audio/audio_manager.h"
#include "toolkit/common/motion_manager.h"

namespace Level8 {
namespace {

using enum SnowManPartEnums;

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kBounceScale = 1.2f;
constexpr float kBounceSeconds = 0.2f;

// Kept by their drop alone; the other kinds wait for the confirm button.
bool IsBasePart(SnowManPartEnums partEnum) {
  return partEnum == BODY || partEnum == HEAD || partEnum == NOSE;
}

void Pulse(const Ref<Image>& picture) {
  ORU::Common::MotionManager::Instance()
      .TweenScaleTime(picture, Vec3(kPulseScale), kPulseSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Yoyo);
}

void StopPulse(const Ref<Image>& picture) { Tweens::Kill(picture->transform()); }

// Settles at full size, whatever the pulse had reached.
void FadeInAndBounce(const Ref<Image>& picture) {
  // The pulse loops forever and would go on writing the scale, so it is killed before the scale is
  // set and the bounce starts.
  StopPulse(picture);
  Fade(picture, 1, kFadeInSeconds).SetEase(Ease::Linear);
  picture->transform().SetLocalScale(1);
  // Two yoyo loops make one trip out and back: 1 to 1.2 to 1, in 0.4 seconds.
  Scale(picture, kBounceScale, kBounceSeconds).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

}  // namespace

void SnowMan::Describe(Fields& fields) {
  fields.Required("hatFront", hatFront);
  fields.Required("hatBack", hatBack);
  fields.Required("body", body);
  fields.Required("head", head);
  fields.Required("mouth", mouth);
  fields.Required("nose", nose);
  fields.Required("eye", eye);
  fields.Required("shirtNut0", shirtNut0);
  fields.Required("shirtNut1", shirtNut1);
  fields.Required("handLeft", handLeft);
  fields.Required("handRight", handRight);
  fields.Required("scarf", scarf);
}

void SnowMan::Start() {
  for (const SnowManPartEnums partEnum :
       {HEAD, BODY, NOSE, EYE, MOUTH, HAT, HAND, SHIRTNUT, SCARF}) {
    DoneFlag(partEnum) = false;
  }
  _count = 0;
}

void SnowMan::BodyPartIdleAnim(SnowManPartEnums partEnum, Sprite partFrontSprite,
                               Sprite partBackSprite) {
  if (DoneFlag(partEnum)) return;
  // These kinds fill two different pictures, so half a pair is not previewed.
  if ((partEnum == HAND || partEnum == HAT) && !partBackSprite) return;
  if (partEnum == SHIRTNUT) partBackSprite = partFrontSprite;

  const bool isBase = IsBasePart(partEnum);
  if (!isBase) {
    // OnDrop passes no sprites on, so ApplyChoice takes the ones kept here from the latest drag. A
    // base part already wears its sprite from the preview.
    _curSprite0 = partFrontSprite;
    _curSprite1 = partBackSprite;
  }
  const auto pictures = PicturesOf(partEnum);
  for (size_t i = 0; i < pictures.size(); ++i) {
    pictures[i]->object().Show();
    // After a first drop in a step, a preview only pulses: the choice shows until the next drop.
    if (isBase || _count == 0) pictures[i]->SetSprite(i == 0 ? partFrontSprite : partBackSprite);
    Pulse(pictures[i]);
  }
}

void SnowMan::OnDrop(Ref<SceneObject> droppedGO) {
  const Ref<SnowManBodyPart> part = droppedGO->GetComponent<SnowManBodyPart>();
  if (!part) return;
  // Counted before the done check, so even a drop that changes nothing counts.
  ++_count;
  const SnowManPartEnums partEnum = part->PartEnum();
  if (DoneFlag(partEnum)) return;

  if (IsBasePart(partEnum)) {
    // Set before ChangeState, so that another drop of this kind cannot advance the level a second
    // time.
    DoneFlag(partEnum) = true;
    FadeInAndBounce(PicturesOf(partEnum).front());
    AudioManager::PlayOptionButton();
    AudioManager::PlayPickItems();
    droppedGO->Hide();
    Level8_Controller::Ins->ChangeState();
    return;
  }
  if (partEnum != MOUTH) AudioManager::PlayOptionButton();
  ApplyChoice(partEnum);
  Level8_Controller::Ins->OnPickPart();
}

void SnowMan::ApplyChoice(SnowManPartEnums partEnum) {
  const auto pictures = PicturesOf(partEnum);
  for (size_t i = 0; i < pictures.size(); ++i) {
    pictures[i]->SetSprite(i == 0 ? _curSprite0 : _curSprite1);
    FadeInAndBounce(pictures[i]);
  }
}

void SnowMan::StopIdle(SnowManPartEnums partEnum) {
  if (DoneFlag(partEnum)) return;
  // After a drop in this step the picture holds that choice, so it stays visible and only its
  // pulse ends.
  for (const auto& picture : PicturesOf(partEnum)) {
    // A base part stays as a pale hint of where it goes.
    if (!IsBasePart(partEnum) && _count == 0) picture->object().Hide();
    StopPulse(picture);
    picture->transform().SetLocalScale(1);
  }
}

// The order matters to the callers: index 0 takes the front or left sprite, index 1 the back or
// right one.
std::vector<Ref<Image>> SnowMan::PicturesOf(SnowManPartEnums partEnum) const {
  switch (partEnum) {
    case HEAD:
      return {head};
    case BODY:
      return {body};
    case NOSE:
      return {nose};
    case EYE:
      return {eye};
    case MOUTH:
      return {mouth};
    case SCARF:
      return {scarf};
    case HAT:
      return {hatFront, hatBack};
    case HAND:
      return {handLeft, handRight};
    case SHIRTNUT:
      return {shirtNut0, shirtNut1};
  }
  return {};
}

// Returns the flag itself, so that callers can both test and set it through one switch.
bool& SnowMan::DoneFlag(SnowManPartEnums partEnum) {
  switch (partEnum) {
    case HEAD:
      return _isHeadDone;
    case BODY:
      return _isBodyDone;
    case NOSE:
      return _isNoseDone;
    case EYE:
      return _isEyeDone;
    case MOUTH:
      return _isMouthDone;
    case SCARF:
      return _isScarfDone;
    case HAT:
      return _isHatDone;
    case HAND:
      return _isHandDone;
    case SHIRTNUT:
      return _isShirtNutDone;
  }
  // A reference needs a flag to refer to, so a value outside the enum throws here, where
  // PicturesOf returns an empty list.
  throw std::invalid_argument("No such snowman part");
}

}  // namespace Level8
