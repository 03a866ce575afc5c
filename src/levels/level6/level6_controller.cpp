/*
 * Runs the first step of the level as a chain of tweens and delays, where each stage starts the
 * next from a callback. Init binds the pointer handlers, and Start resets the counters and throws
 * the tutorial wood; cutting it starts a countdown and a clock loop that both read _timer. When
 * the countdown runs out, the last wood rises, and either a cut or a wait without one leads to
 * BeginStep1, which hands over to SortingWood. Pointer events can come at any moment, so flags
 * decide whether a handler acts.
 */
#include "levels/level6/level6_controller.h"

#include "levels/level6/fruit_slash/spawn_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/gameplay/star_increase.h"
#include "shell/kit/reward_stars.h"
#include "toolkit/common/master.h"

namespace Level6 {
namespace {

using ORU::Common::Master::AddEventTriggerListener;
using ORU::Common::Master::RemoveEventTriggerListener;

constexpr int kFullTime = 60;
// From a full clock with no time gained, the side spawners open after five ticks.
constexpr int kSideSpawnersAt = 55;
constexpr int kLowTime = 10;
constexpr int kCutsPerStar = 20;
constexpr int kLastWoodStars = 5;
constexpr float kRiseSeconds = 2;
constexpr float kRiseAngle = 50;
constexpr float kHalfSpread = 2;
constexpr float kLastWoodWait = 5;

Tween Turn(TransformOf target, float degrees, float seconds) {
  return Rotate(target, {0, 0, degrees}, seconds);
}

}  // namespace

Level6_Controller::Level6_Controller() { _anim.animName = "Idle"; }

void Level6_Controller::Describe(Fields& fields) {
  // The gameplay scene's star counter, when the level does not name one.
  fields.Optional("_starPos", _starPos);
  fields.Required("_timePos", _timePos);
  fields.Required("_star", _star);
  fields.Required("_honeyPrefab", _honeyPrefab);
  fields.Required("_honeyParent", _honeyParent);
  fields.Required("_beeHoneyPos0", _beeHoneyPos0);
  fields.Required("_beeHoneyPos1", _beeHoneyPos1);
  fields.Required("_outsideRightPos", _outsideRightPos);
  fields.Required("_characterContainer", _characterContainer);
  fields.Required("_step0Panel", _step0Panel);
  fields.Required("_step0TurtorialPanel", _step0TurtorialPanel);
  fields.Required("_turtorialWoodPos", _turtorialWoodPos);
  fields.Required("_turtorialWood", _turtorialWood);
  fields.Required("_step0Turtorial", _step0Turtorial);
  fields.Required("_downObjectPooler", _downObjectPooler);
  fields.Required("_leftObjectPooler", _leftObjectPooler);
  fields.Required("_rightObjectPooler", _rightObjectPooler);
  fields.Required("_maskStep0", _maskStep0);
  fields.Required("_lastWoodPanel", _lastWoodPanel);
  fields.Required("_lastWoodPos", _lastWoodPos);
  fields.Required("_lastWood", _lastWood);
  fields.Required("_lastWoodHandTurtorial", _lastWoodHandTurtorial);
  fields.Required("_lastWoodStarVFX", _lastWoodStarVFX);
  fields.Required("_lastWoodGlowingVFX", _lastWoodGlowingVFX);
  fields.Required("_lastWoodConfettiVFX", _lastWoodConfettiVFX);
  fields.Required("_5starPanel", _5starPanel);
  fields.Required("_fireContainer", _fireContainer);
  fields.Required("_vfx", _vfx);
  fields.Required("sliceParticles", sliceParticles);
  fields.Required("_step1Panel", _step1Panel);
  fields.Required("_woodies", _woodies);
  fields.Required("_stonePos", _stonePos);
  fields.Required("_makeFirePanel", _makeFirePanel);
  fields.Required("_spinningWoodPos", _spinningWoodPos);
  fields.Required("_woodPos", _woodPos);
  fields.Required("_romPos", _romPos);
  fields.Required("_characterPos", _characterPos);
  fields.Required("_spinningWood", _spinningWood);
  fields.Required("_wood", _wood);
  fields.Required("_rom", _rom);
  fields.Required("_character", _character);
  fields.Required("_starContainer", _starContainer);
  fields.Required("_characterSpineController", _characterSpineController);
  fields.Required("_spinningWoodSpriteList", _spinningWoodSpriteList);
}

void Level6_Controller::Init() {
  Ins = this;
  if (!_starPos) _starPos = StarCounterStar();
  _step0Panel->Show();
  _step1Panel->Hide();
  _turtorialWoodPos->Hide();
  _5starPanel->Hide();
  _makeFirePanel->object().Hide();
  _isDoneTurtorial = false;
  _isDoneLastWood = false;
  // Taken before the wood is thrown; the two halves later land two units to either side of it.
  _woodDefaultPos = _turtorialWood->transform().Position();

  const auto trigger = [](Ref<SceneObject> object) { return object->GetComponent<EventTrigger>(); };
  using enum EventTriggerType;
  AddEventTriggerListener(trigger(_turtorialWood), PointerExit, this,
                          &Level6_Controller::CutTurtorialWood);
  AddEventTriggerListener(trigger(_lastWood), PointerEnter, this,
                          &Level6_Controller::CutLastWoodEnter);
  AddEventTriggerListener(trigger(_lastWood), PointerExit, this,
                          &Level6_Controller::CutLastWoodExit);
  AddEventTriggerListener(trigger(_spinningWood), BeginDrag, this,
                          &Level6_Controller::MakeFirePointerBeginDrag);
  AddEventTriggerListener(trigger(_spinningWood), Drag, this,
                          &Level6_Controller::MakeFirePointerDrag);
  AddEventTriggerListener(trigger(_spinningWood), EndDrag, this,
                          &Level6_Controller::MakeFirePointerEndDrag);
  AddEventTriggerListener(trigger(_character), PointerClick, this,
                          &Level6_Controller::CharacterPointerClick);
}

// Takes off the same seven handlers that Init put on; a listener added there needs its match here.
void Level6_Controller::OnDestroy() {
  const auto trigger = [](Ref<SceneObject> object) {
    return object ? object->GetComponent<EventTrigger>() : nullptr;
  };
  using enum EventTriggerType;
  RemoveEventTriggerListener(trigger(_turtorialWood), PointerExit, this,
                             &Level6_Controller::CutTurtorialWood);
  RemoveEventTriggerListener(trigger(_lastWood), PointerEnter, this,
                             &Level6_Controller::CutLastWoodEnter);
  RemoveEventTriggerListener(trigger(_lastWood), PointerExit, this,
                             &Level6_Controller::CutLastWoodExit);
  RemoveEventTriggerListener(trigger(_spinningWood), BeginDrag, this,
                             &Level6_Controller::MakeFirePointerBeginDrag);
  RemoveEventTriggerListener(trigger(_spinningWood), Drag, this,
                             &Level6_Controller::MakeFirePointerDrag);
  RemoveEventTriggerListener(trigger(_spinningWood), EndDrag, this,
                             &Level6_Controller::MakeFirePointerEndDrag);
  RemoveEventTriggerListener(trigger(_character), PointerClick, this,
                             &Level6_Controller::CharacterPointerClick);
}

void Level6_Controller::Start() {
  _step0Turtorial->object().Show();
  _lastWoodPanel->Hide();
  _changedStateStep0 = _showAllMakeFirePanel = _onDragSpinningWood = _allowBlowingFire = false;
  _slashCount = _lastWoodCuttingCount = _spinningWoodTattoIndex = 0;
  _spinningWoodRotateCount = _blowingFireCount = 0;
  _timer = kFullTime;
  // The full height has to be measured before the first UpdateTimeBar, which shrinks the mask.
  _heightMaskDefault = _maskStep0->SizeDelta().y;
  _step0TurtorialPanel->SetColor(Color(1, 1, 1, 0));
  _characterSpineController->InitValue();
  _anim.animName = "Idle";
  ThrowTurtorialWood();
}

// The tutorial wood -------------------------------------------------------------------------

void Level6_Controller::ThrowTurtorialWood() {
  Fade(_step0TurtorialPanel, 1, 0.8f).OnComplete(this, [this] {
    MoveY(_turtorialWood, _turtorialWoodPos->transform().Position().y, kRiseSeconds)
        .SetEase(Ease::Flash)
        .OnComplete(this, [this] {
          if (_isDoneTurtorial || !_turtorialWood->IsActiveInHierarchy()) return;
          _turtorialWoodPos->Show();
          // From here on a cut counts; the flag is true only while the wood hangs waiting.
          _isDoneTurtorial = true;
          Turn(_turtorialWood, 30, 0.5f).SetLoops(kForever, LoopType::Yoyo);
          Scale(_turtorialWood, 1.2f, 0.5f).SetLoops(kForever, LoopType::Yoyo);
        });
    Turn(_turtorialWood, kRiseAngle, kRiseSeconds).SetEase(Ease::Flash);
  });
}

// Splits the wood, then starts the timed phase once the first half has landed and the panel has
// faded, about 1.5 s after the cut (1.4 + 0.1).
void Level6_Controller::CutTurtorialWood() {
  if (!_isDoneTurtorial) return;
  // Cleared first so that a second pointer exit, while the halves fly, does nothing.
  _isDoneTurtorial = false;
  const Ref<SceneObject> halves = _turtorialWood->Child(0);
  const Ref<SceneObject> half0 = halves->Child(0);
  const Ref<SceneObject> half1 = halves->Child(1);

  _step0Turtorial->StopTurtorial();
  // The turn and scale loops run forever and would go on moving the halves, which are children of
  // this wood.
  Tweens::Kill(_turtorialWood);
  AudioManager::PlaySlashWoodSound();
  SpawnSliceObject(_turtorialWood->transform().Position(), Random::Range(0, 2) == 0);

  const Vec3 left = _woodDefaultPos - Vec3(kHalfSpread, 0, 0);
  const Vec3 right = _woodDefaultPos + Vec3(kHalfSpread, 0, 0);
  // The first half's jump drives the rest: its start launches the second half, and its end moves
  // the level on.
  Jump(half0, left, 10, 1, 1.4f)
      .SetEase(Ease::Flash)
      .OnStart(this,
               [this, half0, half1, right] {
                 Turn(half0, kRiseAngle, 1.5f).SetEase(Ease::Flash);
                 Jump(half1, right, 10, 1, 1.4f).SetEase(Ease::Flash).OnStart(this, [half1] {
                   Turn(half1, -kRiseAngle, 1.5f).SetEase(Ease::Flash);
                 });
               })
      .OnComplete(this, [this] {
        _turtorialWoodPos->Hide();
        Fade(_step0TurtorialPanel, 0, 0.1f).OnComplete(this, [this] {
          _turtorialWood->Hide();
          _downObjectPooler->Show();
          StartTimedPhase();
        });
      });
}

// The timed phase ---------------------------------------------------------------------------

void Level6_Controller::StartTimedPhase() {
  AutoReduceTimer();
  OutOfTimer();
}

// Ticks once a second by scheduling itself again. The tick that finds zero ends the chain, so from
// 60 with no time gained the last wood is called for on tick 61.
void Level6_Controller::AutoReduceTimer() {
  Delay(this, 1, [this] {
    if (_timer <= 0) {
      ChangeToLastWood();
      return;
    }
    DecreaseTimer(1);
    AutoReduceTimer();
    // Time won back can lift the timer above 55 again, so the flag keeps the spawners from
    // changing over twice.
    if (_timer <= kSideSpawnersAt && !_changedStateStep0) ChangeState();
  });
}

void Level6_Controller::DecreaseTimer(int n) {
  // Refuses a step larger than what is left, so the timer can't go below zero.
  if (_timer <= 0 || _timer < n) return;
  _timer -= n;
  UpdateTimeBar();
}

void Level6_Controller::IncreaseTimer(int increaseNumber) {
  // Time that has run out can't be won back; otherwise the bar would refill while the last wood is
  // on its way.
  if (_timer <= 0) return;
  _timer = std::min(_timer + increaseNumber, kFullTime);
  UpdateTimeBar();
}

// The bar is a mask scaled in height alone: 45 of 60 seconds leaves three quarters of the height
// measured in Start.
void Level6_Controller::UpdateTimeBar() {
  const Vec2 size = _maskStep0->SizeDelta();
  _maskStep0->SetSizeDelta({size.x, _heightMaskDefault * static_cast<float>(_timer) / kFullTime});
}

void Level6_Controller::ChangeState() {
  _changedStateStep0 = true;
  StopSpawner(_downObjectPooler);
  // The spawner is halted now but its object goes five seconds later, which leaves time for what
  // it has already thrown.
  Delay(this, 5, [this] { _downObjectPooler->Hide(); });
  _leftObjectPooler->Show();
  _rightObjectPooler->Show();
}

// Halts the SpawnManager without hiding its object; the callers do that later. The object must
// carry a SpawnManager.
void Level6_Controller::StopSpawner(Ref<SceneObject> spawner) {
  const Ref<FruitSlash::SpawnManager> spawnManager =
      spawner->GetComponent<FruitSlash::SpawnManager>();
  spawnManager->StopAllRoutines();
  spawnManager->SetEnabled(false);
}

// Polls every half second until ten seconds or fewer are left, then swings the clock, which calls
// back here after 0.3 s. Winning time back above ten returns it to polling, and hiding the step
// panel ends the loop.
void Level6_Controller::OutOfTimer() {
  if (!_step0Panel->IsActive()) return;
  if (_timer > kLowTime) {
    Delay(this, 0.5f, [this] { OutOfTimer(); });
    return;
  }
  SwingClock();
}

void Level6_Controller::SwingClock() {
  Sequence(this)
      .Append(Turn(_timePos, 10, 0.15f))
      .Append(Turn(_timePos, -10, 0.15f))
      .OnComplete(this, [this] { OutOfTimer(); });
}

// Cuts ---------------------------------------------------------------------------------------

void Level6_Controller::SlashCombo(Vec3 hitPosition, bool spawnAtLeft) {
  ++_slashCount;
  // Cuts 20, 40, 60 and so on each earn a star.
  if (_slashCount % kCutsPerStar == 0) {
    const Ref<SceneObject> star = Instantiate(_star, _step0Panel, Vec3(0));
    Sequence(this)
        .Append(Jump(star, Vec3(0), 2, 1, 0.5f).SetEase(Ease::Flash))
        .Append(Move(star, _starPos->transform().Position(), 0.5f).SetEase(Ease::Flash))
        .Call([star] {
          StarIncrease::IncreaseStar(1);
          star->Destroy();
        });
  }
  SpawnSliceObject(hitPosition, spawnAtLeft);
}

void Level6_Controller::SpawnSliceObject(Vec3 hitPosition, bool spawnAtLeft) {
  const Ref<SceneObject> slice = Instantiate(sliceParticles, _vfx, hitPosition);
  if (spawnAtLeft) {
    Vec3 angles = slice->transform().EulerAngles();
    angles.x = 180;
    slice->transform().SetEulerAngles(angles);
  }
  Delay(slice, 2, [slice] { slice->Destroy(); });
}

// Puts a splash at a random spot in the rectangle between the two corner markers. It stays one
// second, fades for two and is then destroyed.
void Level6_Controller::HoneyOnScreen() {
  const float scale = Random::Range(0.7f, 1.4f);
  const Vec3 corner0 = _beeHoneyPos0->transform().Position();
  const Vec3 corner1 = _beeHoneyPos1->transform().Position();
  const float x = Random::Range(corner0.x, corner1.x);
  const float y = Random::Range(corner0.y, corner1.y);
  const Ref<SceneObject> honey = Instantiate(_honeyPrefab, _honeyParent, {x, y, 0});
  honey->transform().SetLocalScale(scale);
  Delay(honey, 1, [honey] {
    Fade(honey->GetComponent<Image>(), 0, 2).OnComplete(honey, [honey] { honey->Destroy(); });
  });
}

// The last wood ------------------------------------------------------------------------------

void Level6_Controller::ChangeToLastWood() {
  // The bottom spawner needs no stop here: the timer passed 55 on its way to zero, so ChangeState
  // has already dealt with it.
  StopSpawner(_leftObjectPooler);
  StopSpawner(_rightObjectPooler);
  Delay(this, 2, [this] {
    _lastWoodPanel->Show();
    ThrowLastWood();
  });
  Delay(this, 4, [this] {
    _leftObjectPooler->Hide();
    _rightObjectPooler->Hide();
  });
}

void Level6_Controller::ThrowLastWood() {
  MoveY(_lastWood, _lastWoodPos->transform().Position().y, kRiseSeconds)
      .SetEase(Ease::Flash)
      .OnComplete(this, [this] {
        if (_isDoneLastWood || !_lastWood->IsActiveInHierarchy()) return;
        // Both cut handlers check this, so a finger crossing the wood as it rises does nothing.
        _isDoneLastWood = true;
        // Until now it was on its way up, past the advert banner.
        _lastWood->GetComponent<Image>()->SetRaycastTarget(true);
        _lastWoodHandTurtorial->Show();
        MoveLastWoodTurtorial();
        _lastWoodGlowingVFX->transform().SetPosition(_lastWood->transform().Position());
        _lastWoodGlowingVFX->Play();
        Scale(_lastWood, 1.2f, 0.5f).SetLoops(kForever, LoopType::Yoyo);
        // Five seconds without a cut end the wait; a cut before then makes the delayed check
        // return early.
        LastWoodIdle(kLastWoodWait, [this] { ChangeToStep1(); });
      });
  Turn(_lastWood, kRiseAngle, kRiseSeconds).SetEase(Ease::Flash);
}

// The hand sweeps while it is shown, so hiding it is enough to end the hint.
void Level6_Controller::MoveLastWoodTurtorial() {
  ORU::Tutorial::HandSweep(_lastWoodHandTurtorial, _lastWoodPos->Child(0), _lastWoodPos->Child(1))
      .SweepWhileShown(this);
}

// Ends the stage for a child who does not cut. If a cut was counted in the meantime, ChangeToStep1
// has already run from there, and the callback must not run too.
void Level6_Controller::LastWoodIdle(float seconds, Callback callback) {
  Delay(this, seconds, [this, callback] {
    if (_lastWoodCuttingCount != 0) return;
    _lastWoodGlowingVFX->Stop();
    _lastWoodConfettiVFX->transform().SetPosition(_lastWood->transform().Position());
    _lastWoodConfettiVFX->Play();
    Tweens::Kill(_lastWood);
    _lastWood->Hide();
    _lastWoodHandTurtorial->Hide();
    Shake([this, callback] { Delay(this, 1, callback); });
  });
}

void Level6_Controller::CutLastWoodEnter() {
  if (_isDoneLastWood) _lastWoodHandTurtorial->Hide();
}

void Level6_Controller::CutLastWoodExit() {
  if (!_isDoneLastWood) return;
  // Must be raised before ChangeToStep1, which reads it to tell a cut from a timeout.
  ++_lastWoodCuttingCount;
  StarIncrease::IncreaseStar(kLastWoodStars);
  AudioManager::PlaySlashWoodSound();
  ChangeToStep1();
}

// Both endings arrive here. After a timeout the wood is already hidden and the shake is over, so
// only a wait remains; after a cut the effects, the shake and a two second wait come first.
void Level6_Controller::ChangeToStep1() {
  if (_lastWoodCuttingCount == 0) {
    Delay(this, 1, [this] { BeginStep1(); });
    return;
  }
  // The first cut hides the wood, so a further one stops here and step 1 does not begin twice.
  if (!_lastWood->IsActive()) return;
  _lastWoodGlowingVFX->Stop();
  _lastWoodStarVFX->transform().SetPosition(_lastWood->transform().Position());
  _lastWoodStarVFX->Play();
  Tweens::Kill(_lastWood);
  _lastWood->Hide();
  Shake([this] { Delay(this, 2, [this] { BeginStep1(); }); });
}

void Level6_Controller::BeginStep1() {
  _step0Panel->Hide();
  _step1Panel->Show();
  SortingWood();
}

// Rocks the parent object, and with it everything under it, for 0.4 s in all. The last turn brings
// it back to zero before the callback runs. The parent must exist.
void Level6_Controller::Shake(Callback then) {
  const Ref<SceneObject> level = object().Parent();
  Sequence(this)
      .Append(Turn(level, 10, 0.1f))
      .Append(Turn(level, -10, 0.2f))
      .Append(Turn(level, 0, 0.1f))
      .OnComplete(this, std::move(then));
}

}  // namespace Level6
