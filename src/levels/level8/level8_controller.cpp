/*
 * Leads the snowman level from step to step. Two snowballs come first, counted by
 * MakeSnowBallBigger; then seven strips offer parts one after another, and the accept button's
 * ChangeState moves on. _state is the step being confirmed and _snowPartCount the strip to show
 * next; both index the same step order, which Strips and kKeepers must share.
 * SetupScrollInfinityList fills the strips, IdleAnimationPart passes a dragged part's sprites to
 * the snowman, and the last confirmation starts the celebration.
 */
#include "levels/level8/level8_controller.h"

#include "shell/audio/audio_manager.h"

namespace Level8 {
namespace {

using ORU::UIExtend::ScrollInfinity;
using enum SnowManPartEnums;

constexpr int kBasePartCount = 3;
constexpr float kZoomScale = 1.6f;
constexpr float kZoomSeconds = 0.2f;

// The ids of the save's unlock entry: 700 and up for the base parts, then ten for each kind.
constexpr int kFirstBaseId = 700;
// Hand i gets 710 + i, so a kind has room for ten items; an eleventh hand would get 720, the first
// eye's id.
constexpr int kFirstHandId = 710;
constexpr int kFirstEyeId = 720;
constexpr int kFirstMouthId = 730;
constexpr int kFirstShirtNutId = 740;
constexpr int kFirstScarfId = 750;
constexpr int kFirstHatId = 760;

// What each step after the base parts keeps for good.
constexpr void (SnowMan::*kKeepers[])(bool) = {
    nullptr,
    &SnowMan::SetIsHandDone,
    &SnowMan::SetIsEyeDone,
    &SnowMan::SetIsMouthDone,
    &SnowMan::SetIsShirtNutDone,
    &SnowMan::SetIsScarfDone,
    &SnowMan::SetIsHatDone,
};

// The items sit under the strip's child 0, and each must carry a SnowManBodyPart, as the caller
// dereferences the result.
std::vector<Ref<SnowManBodyPart>> ItemsOf(const ScrollInfinity& strip) {
  std::vector<Ref<SnowManBodyPart>> items;
  for (const auto& child : strip.object().Child(0)->ChildList()) {
    items.push_back(child->GetComponent<SnowManBodyPart>());
  }
  return items;
}

Sprite SpriteOfChild(const SnowManBodyPart& part, int child) {
  return part.object().Child(child)->GetComponent<Image>()->GetSprite();
}

}  // namespace

void Level8_Controller::Describe(Fields& fields) {
  fields.Required("_character", _character);
  fields.Required("_snowManPanel", _snowManPanel);
  fields.Required("_makeSnowBiggerPanel", _makeSnowBiggerPanel);
  fields.Required("_snowBall0", _snowBall0);
  fields.Required("_snowBall1", _snowBall1);
  fields.Required("_outSidePoint", _outSidePoint);
  fields.Required("_snowManSO", _snowManSO);
  fields.Required("_snowMan", _snowMan);
  fields.Required("_zoomPos", _zoomPos);
  fields.Required("_bodyPartScrollInfinity", _bodyPartScrollInfinity);
  fields.Required("_handScrollInfinity", _handScrollInfinity);
  fields.Required("_eyeScrollInfinity", _eyeScrollInfinity);
  fields.Required("_mouthScrollInfinity", _mouthScrollInfinity);
  fields.Required("_shirtNutScrollInfinity", _shirtNutScrollInfinity);
  fields.Required("_scarfScrollInfinity", _scarfScrollInfinity);
  fields.Required("_hatScrollInfinity", _hatScrollInfinity);
  fields.Required("_itemGlowingParticleSystem", _itemGlowingParticleSystem);
  fields.Required("_characterContainer", _characterContainer);
  fields.Required("_characterPosContainer", _characterPosContainer);
  fields.Required("_acceptButton", _acceptButton);
}

void Level8_Controller::OnFieldsBound() {
  // CelebrateSnowMan sends friend i to place i, so too few places are rejected here rather than at
  // the end of the level. Spare places are simply not used.
  if (_characterPosContainer->ChildCount() < _characterContainer->ChildCount()) {
    throw std::invalid_argument("expected a place in _characterPosContainer for every friend");
  }
}

void Level8_Controller::Start() {
  onPickPart.Add(this, &Level8_Controller::PickPart);
  AcceptButton::SetClickAccept(WhileAlive(this, [this] { ChangeState(); }));
  // Taken before any zoom moves the snowman; zooming out returns to this spot.
  _defaultSnowManPos = _snowMan->transform().Position();
  Setup();
}

void Level8_Controller::Setup() {
  onMakeSnowBallBigger.Add(this, &Level8_Controller::MakeSnowBallBigger);
  onDragBodyPart.Add(this, &Level8_Controller::IdleAnimationPart);
  _snowManPanel->Hide();
  _makeSnowBiggerPanel->Show();
  _bigSnowCount = _snowPartCount = 0;
  _snowBall0->object().Hide();
  _snowBall1->object().Hide();
  _snowBall0->ShowBall(_outSidePoint);
  MoveSpinningWoodTurtorial();
}

void Level8_Controller::MakeSnowBallBigger() {
  // The first finished ball brings the second, and the next one opens the snowman panel. The hint
  // is not started again then, and a wait still pending finds no ball for a count of 2.
  ++_bigSnowCount;
  if (_bigSnowCount == 1) {
    _snowBall0->object().Hide();
    _snowBall1->ShowBall(_outSidePoint);
    MoveSpinningWoodTurtorial();
    return;
  }
  _makeSnowBiggerPanel->Hide();
  _snowManPanel->Show();
  ChangeToAnotherScrollInfinity();
}

void Level8_Controller::ChangeToAnotherScrollInfinity() {
  // After the hat step the count is 7, one past the last strip, and nothing more is shown.
  if (_snowPartCount < 0 || _snowPartCount >= kStepCount) return;
  Strips()[_snowPartCount]->object().Show();
  SetupScrollInfinityList();
}

void Level8_Controller::ChangeState() {
  _snowMan->SetCount(0);
  if (_state == 0) {
    // Body, head and nose share one strip, so the first two presses only count and the third moves
    // on to the hands.
    if (++_countDrop < kBasePartCount) return;
    ++_snowPartCount;
    _bodyPartScrollInfinity->object().Hide();
    ChangeToAnotherScrollInfinity();
    _state = 1;
  } else if (_state < kStepCount) {
    ConfirmStep();
  }
}

// Steps 1 to 6 end at the confirm button.
void Level8_Controller::ConfirmStep() {
  // _state is 1 to 6 here; 0 would call through the null entry of kKeepers. With _state 3 the
  // mouth is kept, its strip hidden, the zoom ended, the shirtnut strip shown, and _state becomes
  // 4.
  CharacterFunnyAfterChooseItem();
  (*_snowMan.*kKeepers[_state])(true);
  ++_snowPartCount;
  Strips()[_state]->object().Hide();
  // The face is dressed close up.
  if (_state == 1) MoveSnowManToZoomPos(true);
  if (_state == 3) MoveSnowManToZoomPos(false);
  ChangeToAnotherScrollInfinity();
  if (_state == kStepCount - 1) CelebrateSnowMan();
  ++_state;
}

void Level8_Controller::MoveSnowManToZoomPos(bool isZoom) {
  // A zoom still running would pull against the new one.
  Tweens::Kill(_snowMan->transform());
  const Vec3 to = isZoom ? _zoomPos->transform().Position() : _defaultSnowManPos;
  Scale(_snowMan, isZoom ? kZoomScale : 1, kZoomSeconds);
  Move(_snowMan, to, kZoomSeconds);
}

void Level8_Controller::PickPart() {
  if (!_acceptButton->object().IsActiveInHierarchy()) _acceptButton->object().Show();
  AudioManager::PlayOptionButton();
  AudioManager::PlayPickItems();
  _acceptButton->ShowAcceptButton();
}

void Level8_Controller::SetupScrollInfinityList() {
  const SnowManSO& so = *_snowManSO;
  // Runs init on each item of a strip with its index. All seven strips are set up again whenever a
  // new one is shown, hidden ones included. The at() calls below throw when a strip has more items
  // than the asset has sprites for it.
  const auto each = [](const Ref<ScrollInfinity>& strip, const auto& init) {
    const auto items = ItemsOf(*strip);
    for (int i = 0; i < std::ssize(items); ++i) {
      items[i]->SetIsStay(true);
      init(*items[i], i);
    }
  };
  each(_bodyPartScrollInfinity, [&](SnowManBodyPart& part, int i) {
    if (i == 0) return part.Init(i, kFirstBaseId, BODY, so.bodyPart.body);
    if (i == 1) return part.Init(i, kFirstBaseId + 1, HEAD, so.headPart.head);
    // Item 2 is the nose, with id 702; a further item would become a nose too.
    part.Init(i, kFirstBaseId + i, NOSE, so.nosePart.nose);
  });
  each(_handScrollInfinity, [&](SnowManBodyPart& part, int i) {
    part.Init(i, kFirstHandId + i, HAND, so.handPart.handOnBoard.at(i));
  });
  each(_eyeScrollInfinity, [&](SnowManBodyPart& part, int i) {
    part.Init(i, kFirstEyeId + i, EYE, so.eyePart.eye.at(i));
  });
  each(_mouthScrollInfinity, [&](SnowManBodyPart& part, int i) {
    part.Init(i, kFirstMouthId + i, MOUTH, so.mouthPart.mouth.at(i));
  });
  each(_shirtNutScrollInfinity, [&](SnowManBodyPart& part, int i) {
    part.Init(i, kFirstShirtNutId + i, SHIRTNUT, so.shirtNutPart.shirtNut.at(i));
  });
  each(_scarfScrollInfinity, [&](SnowManBodyPart& part, int i) {
    part.Init(i, kFirstScarfId + i, SCARF, so.scarfPart.scarf.at(i));
  });
  each(_hatScrollInfinity, [&](SnowManBodyPart& part, int i) {
    part.Init(i, kFirstHatId + i, HAT, so.hatPart.hatFront.at(i), so.hatPart.hatBack.at(i));
  });
}

void Level8_Controller::IdleAnimationPart(SnowManBodyPart& bodyPart) {
  const SnowManPartEnums partEnum = bodyPart.PartEnum();
  if (partEnum == HAT) {
    return _snowMan->BodyPartIdleAnim(partEnum, SpriteOfChild(bodyPart, 1),
                                      SpriteOfChild(bodyPart, 0));
  }
  if (partEnum == HAND) {
    // The item's own sprite is the strip's single hand picture, so the separate left and right
    // hands are looked up in the asset by the item's index.
    const auto& hands = _snowManSO->handPart;
    return _snowMan->BodyPartIdleAnim(partEnum, hands.leftHand.at(bodyPart.Index()),
                                      hands.rightHand.at(bodyPart.Index()));
  }
  _snowMan->BodyPartIdleAnim(partEnum, SpriteOfChild(bodyPart, 0));
}

std::array<Ref<ScrollInfinity>, Level8_Controller::kStepCount> Level8_Controller::Strips() const {
  // In step order: index 2 is the eye strip, just as entry 2 of kKeepers keeps the eyes.
  return {_bodyPartScrollInfinity, _handScrollInfinity,  _eyeScrollInfinity, _mouthScrollInfinity,
          _shirtNutScrollInfinity, _scarfScrollInfinity, _hatScrollInfinity};
}

}  // namespace Level8
