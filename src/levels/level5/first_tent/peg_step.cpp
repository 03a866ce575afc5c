/*
 * Runs the peg step of the first tent as a relay between one controller and its pegs. ShowStep
 * brings up a peg in a popping frame while a loose nail jumps to it, and SetHammer then places the
 * hammer. Taps on the peg's zone swing the hammer and sink the nail; the last tap calls ShowStep
 * with the next index. After the final peg everything slides away and FirstTentController is told
 * to move on. The steps are chained by delays and tween callbacks, so the timing constants depend
 * on one another.
 */
#include "levels/level5/first_tent/peg_step.h"

#include "levels/level5/first_tent/first_tent_controller.h"
#include "shell/audio/audio_manager.h"

namespace Level5::FirstTent::Step1 {

namespace {

constexpr float kNailJumpSeconds = 0.1f;
constexpr float kPopSeconds = 0.2f;
constexpr float kHammerDelay = 0.1f;
constexpr float kNextNailDelay = 0.2f;
constexpr float kSlideSeconds = 0.5f;

constexpr int kTapsPerPeg = 3;
constexpr float kSinkBy = 53;
constexpr float kHintEvery = 4;
constexpr float kTapLock = 0.2f;
// Equals the three swings of Strike, 3 x 0.1, so the nail drops just as the hammer starts to
// follow it down.
constexpr float kNailSinkDelay = 0.3f;
constexpr float kHandOverDelay = 1;
constexpr float kSwingSeconds = 0.1f;
constexpr float kFollowSeconds = 0.2f;
constexpr float kSwingAngle = 20;
// The hammer's grip, from the nail's place, for a hammer standing right of the nail.
constexpr float kGripInset = 125;
constexpr float kGripRise = 180;

void HideIfShown(const Ref<SceneObject>& object) {
  if (object && object->IsActive()) object->Hide();
}

}  // namespace

void Step1Controller::Describe(Fields& fields) {
  fields.Required("_container", _container);
  fields.Required("_stepList", _stepList);
  fields.Required("_nailList", _nailList);
  fields.Required("_spawnStepPosList", _spawnStepPosList);
  fields.Required("_hammer", _hammer);
  fields.Required("_stepContainer", _stepContainer);
  fields.Required("_outsidePosLeft", _outsidePosLeft);
  fields.Required("_outsidePosRight", _outsidePosRight);
}

void Step1Controller::Start() {
  // Only the instance that holds the Ins slot sets up the pegs; another would hide them and start
  // the first one again.
  if (Ins.Get() != this) return;
  _container->Hide();
  for (const auto& peg : _stepList) peg->Hide();
  ShowStep(0);
  HideIfShown(_hammer);
}

// Index 0 opens the step, 1 to 3 slide the previous peg away first, and 4, sent by the last peg,
// ends it. Other values are ignored.
void Step1Controller::ShowStep(int index) {
  if (index < 0 || index > kPegCount) return;
  if (index == 0) return ShowFirstPeg();
  if (index < kPegCount) return ShowNextPeg(index);
  EndPegs();
}

void Step1Controller::FlyNailTo(int index) {
  if (_nailList.empty()) return;
  // The nail stays in the list until it lands and is then erased by identity, not by position.
  // With no nails left the peg still appears, just without a flight.
  const Ref<SceneObject> nail = _nailList.front();
  const Vec3 landing = _stepList[index]->Child(1)->transform().Position();
  Jump(nail, landing, 1, 1, kNailJumpSeconds).OnComplete(this, [this, nail] {
    std::erase(_nailList, nail);
    if (nail) nail->Destroy();
  });
}

void Step1Controller::PopUpContainer(int index) {
  const Ref<SceneObject> peg = _stepList[index];
  _container->Show();
  peg->Show();
  Scale(_container, 1, kPopSeconds).OnComplete(this, [this, peg] {
    // The hammer is placed 0.1 s after the frame reaches full size, because SetHammer reads the
    // nail's position, which may still be moving during the pop.
    Delay(this, kHammerDelay, [peg] {
      if (peg) peg->GetComponent<Step>()->SetHammer();
    });
  });
  AnchorMove(_container, {0, 0}, kPopSeconds);
}

void Step1Controller::ShowFirstPeg() {
  HideIfShown(_container);
  FlyNailTo(0);
  _container->transform().SetPosition(_spawnStepPosList[0]->transform().Position());
  Scale(_container, 0, 0).OnComplete(this, [this] { PopUpContainer(0); });
}

void Step1Controller::ShowNextPeg(int index) {
  Sequence(this)
      .Append(MoveX(_stepContainer, _outsidePosLeft->transform().Position().x, kSlideSeconds))
      .Call([this, index] {
        HideIfShown(_container);
        // Back to the origin before the spawn position is read, so anything lying under
        // _stepContainer is measured from its normal place and not from off screen.
        _stepContainer->transform().SetPosition({0, 0, 0});
        _stepList[index]->GetComponent<Step>()->HideHammer();
        _container->transform().SetPosition(_spawnStepPosList[index]->transform().Position());
        Scale(_container, 0, 0).OnComplete(this, [this, index] {
          // Waits as long as the pop lasts, 0.2 s, so the landing point is read once the frame has
          // settled.
          Delay(this, kNextNailDelay, [this, index] { FlyNailTo(index); });
          _stepList[index - 1]->Hide();
          PopUpContainer(index);
        });
      });
}

void Step1Controller::EndPegs() {
  Sequence(this)
      .Append(MoveX(_stepContainer, _outsidePosLeft->transform().Position().x, kSlideSeconds))
      .Append(MoveX(_hammer, _outsidePosRight->transform().Position().x, kSlideSeconds))
      .Call([this] {
        HideIfShown(_container);
        _stepContainer->transform().SetPosition({0, 0, 0});
        const Ref<SceneObject> lastPeg = _stepList[kPegCount - 1];
        lastPeg->GetComponent<Step>()->HideHammer();
        lastPeg->Hide();
        FirstTentController::Ins->OnChangeToStepThree();
      });
}

void Step::Describe(Fields& fields) {
  fields.Required("_index", _index);
  fields.Required("_nail", _nail);
  fields.Required("_hammer", _hammer);
  fields.Required("_hammerSmashVFX", _hammerSmashVFX);
  fields.Required("_tappingZone", _tappingZone);
  fields.Optional("_isLeft", _isLeft);
}

void Step::Start() {
  _tapCount = 0;
  _stopSpam = true;
  _tappingZone->onClick.Add(this, &Step::TaskOnTap);
  // SetHammer places nothing while the hammer is hidden, so it must be shown before that call
  // comes.
  if (!_hammer->IsActive()) _hammer->Show();
}

void Step::SetHammer() {
  if (!_hammer) return;
  const Ref<ClipAnimation> idle = _hammer->GetComponent<ClipAnimation>();
  if (!_hammer->IsActiveInHierarchy()) {
    if (idle->IsPlaying()) idle->Stop();
    return;
  }
  RectTransform& hammer = _hammer->rect();
  hammer.SetLocalScale({_isLeft ? -1.0f : 1.0f, 1, 1});
  hammer.SetPosition(_nail->transform().Position());
  // Taking the nail's position first and reading it back as an anchored one gives the nail's place
  // in the hammer's own units, whatever their parents are.
  const Vec2 placed = hammer.AnchoredPosition();
  // For a hammer 300 wide this is 300 - 125 = 175: it stands 175 right of the nail, or 175 left
  // when _isLeft, and 180 above it.
  const float side = hammer.Size().x - kGripInset;
  hammer.SetAnchoredPosition({placed.x + (_isLeft ? -side : side), placed.y + kGripRise});
  if (!_hammer->IsActive()) _hammer->Show();
  Delay(this, kHintEvery, [this] { IdleHint(); });
}

void Step::HideHammer() { HideIfShown(_hammer); }

void Step::IdleHint() {
  // _stopSpam is true when a tap is allowed. The hint chain ends, without rescheduling, once the
  // peg or hammer is hidden or a tap is being held off.
  if (!object().IsActiveInHierarchy() || !HammerShown() || !_stopSpam) return;
  _hammer->GetComponent<ClipAnimation>()->Play();
  Delay(this, kHintEvery, [this] { IdleHint(); });
}

void Step::TaskOnTap() {
  if (!object().IsActiveInHierarchy() || _tapCount >= kTapsPerPeg || !_stopSpam) return;
  _stopSpam = false;
  Strike();
  Delay(this, kNailSinkDelay, [this] {
    if (!_nail) return;
    RectTransform& nail = _nail->rect();
    nail.SetAnchoredPosition(nail.AnchoredPosition() - Vec2{0, kSinkBy});
  });
  // Counted at once, ahead of the delayed unlock, so the third tap leaves _stopSpam false and the
  // peg takes no more. Three taps sink the nail by 3 x 53 = 159.
  _tapCount += 1;
  Delay(this, kTapLock, [this] {
    if (object().IsActiveInHierarchy() && _tapCount < kTapsPerPeg) _stopSpam = true;
  });
  if (_tapCount >= kTapsPerPeg) {
    Delay(this, kHandOverDelay, [this] {
      if (object().IsActiveInHierarchy()) Step1Controller::Ins->ShowStep(_index + 1);
    });
  }
}

void Step::Strike() {
  const Ref<ClipAnimation> idle = _hammer->GetComponent<ClipAnimation>();
  if (idle->IsPlaying()) idle->Stop();
  // The first swing leans away and the second passes through to the opposite angle, -20 then 20
  // for a hammer on the right, mirrored on the left. Sound and particles come at the end of the
  // second.
  const float windUp = _isLeft ? kSwingAngle : -kSwingAngle;
  const auto shown = [this] { return HammerShown() && object().IsActiveInHierarchy(); };
  Sequence(this)
      .Append(LocalRotate(_hammer, {0, 0, windUp}, kSwingSeconds))
      .Append(LocalRotate(_hammer, {0, 0, -windUp}, kSwingSeconds))
      .Call([this, shown] {
        if (!shown()) return;
        AudioManager::PlayLV5_Hammer();
        _hammerSmashVFX->Play();
      })
      .Append(LocalRotate(_hammer, {0, 0, 0}, kSwingSeconds))
      .Call([this, shown] {
        if (shown())
          AnchorMoveY(_hammer, _hammer->rect().AnchoredPosition().y - kSinkBy, kFollowSeconds);
      });
}

}  // namespace Level5::FirstTent::Step1
