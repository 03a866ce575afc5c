// Step 1 of the level: laying the woods, the fire stick, blowing and the fire.
#include "levels/level6/level6_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/gameplay/game_manager.h"
#include "shell/gameplay/star_increase.h"

namespace Level6 {
namespace {

constexpr float kStep = 0.5f;
constexpr float kFlipDistance = 2;
constexpr int kFlipsToSmoke = 7;
constexpr int kBlowsToFire = 6;
constexpr int kFireStars = 5;

}  // namespace

// Lays the woods from the last child to the first, half a second apart. With three, child 2 starts
// at 0.5 s, child 1 at 1 s and child 0 at 1.5 s. _woodies needs a child for each one in _stonePos.
void Level6_Controller::SortingWood() {
  const int count = _stonePos->ChildCount();
  for (int j = count - 1; j >= 0; --j) {
    Delay(this, kStep * static_cast<float>(count - j), [this, j] {
      MoveY(_woodies->Child(j), _stonePos->Child(j)->transform().Position().y, kStep);
    });
  }
  // With three woods this fires at 2.5 s, half a second after the last has landed at 2 s.
  Delay(this, 1 + kStep * static_cast<float>(count), [this] { SortingMakeFirePanel(); });
}

void Level6_Controller::SortingMakeFirePanel() {
  _makeFirePanel->object().Show();
  Sequence(this)
      .Append(Fade(_makeFirePanel, 1, kStep))
      .Append(MoveY(_wood, _woodPos->transform().Position().y, kStep))
      .Append(MoveX(_rom, _romPos->transform().Position().x, kStep))
      .Append(MoveX(_spinningWood, _spinningWoodPos->transform().Position().x, kStep))
      .Call([this] {
        // The drag handlers ignore the stick until this is set, so it can't be grabbed while still
        // sliding in.
        _showAllMakeFirePanel = true;
        SpinningWoodHint()->Show();
        _stickHintWait = Delay(this, 0.1f, [this] { MoveSpinningWoodTurtorial(); });
      });
}

ORU::Tutorial::HandSweep Level6_Controller::SpinningWoodSweep() const {
  const Ref<SceneObject> hint = SpinningWoodHint();
  return {hint->Child(2), hint->Child(0), hint->Child(1)};
}

// The hand rubs to and fro every two seconds until the child takes the stick.
void Level6_Controller::MoveSpinningWoodTurtorial() {
  // Hiding the hint is what ends this loop; each finished sweep otherwise calls back here for
  // another wait.
  if (!SpinningWoodHint()->IsActive()) return;
  _stickHintWait = Delay(this, 2, [this] {
    if (_onDragSpinningWood) return SpinningWoodSweep().Stop();
    SpinningWoodSweep().ShowOnce(this, [this] { MoveSpinningWoodTurtorial(); });
  });
}

void Level6_Controller::MakeFirePointerBeginDrag(const PointerEvent& event) {
  if (!_showAllMakeFirePanel || _spinningWoodRotateCount >= kFlipsToSmoke) return;
  makeFireDefaultPosX = event.WorldPosition().x;
  // Both the pending wait and a sweep already under way must end, or a hand could appear during
  // the drag.
  _stickHintWait.Kill();
  SpinningWoodSweep().Stop();
  SpinningWoodHint()->Hide();
  _onDragSpinningWood = true;
}

// Counts rubs by distance, not by change of direction: with the reference at 1, reaching 3 flips
// the sprite and moves the reference to 3, so the next flip comes at 1 or 5.
void Level6_Controller::MakeFirePointerDrag(const PointerEvent& event) {
  if (!_showAllMakeFirePanel) return;
  // The seventh flip only raises the count; the next drag event, even one from a new drag, gets
  // here and finishes.
  if (_spinningWoodRotateCount >= kFlipsToSmoke) {
    FinishSpinningWood();
    return;
  }
  const float x = event.WorldPosition().x;
  if (std::abs(x - makeFireDefaultPosX) < kFlipDistance) return;
  // Swaps between 0 and 1, so the sprite list needs at least two entries.
  _spinningWoodTattoIndex = 1 - _spinningWoodTattoIndex;
  _spinningWood->Child(0)->GetComponent<Image>()->SetSprite(
      _spinningWoodSpriteList.at(_spinningWoodTattoIndex));
  makeFireDefaultPosX = x;
  ++_spinningWoodRotateCount;
}

void Level6_Controller::MakeFirePointerEndDrag(const PointerEvent&) {
  if (!_showAllMakeFirePanel) return;
  _onDragSpinningWood = false;
  if (_spinningWoodRotateCount >= kFlipsToSmoke) return;
  SpinningWoodHint()->Show();
  // A wait left from before the drag would start a second hand.
  _stickHintWait.Kill();
  MoveSpinningWoodTurtorial();
}

void Level6_Controller::FinishSpinningWood() {
  // Drag events keep coming after the seventh flip, and each one calls this.
  if (_spinningWoodFinished) return;
  _spinningWoodFinished = true;
  MoveX(_spinningWood, _outsideRightPos->transform().Position().x, kStep).OnComplete(this, [this] {
    _spinningWood->Hide();
  });
  const Ref<SceneObject> smoke = _rom->Child(0);
  smoke->Show();
  smoke->GetComponent<ParticleSystem>()->Play();
  Delay(this, kStep, [this] { ShowCharacter(); });
}

void Level6_Controller::ShowCharacter() {
  PlayCharacter("Idle", true);
  MoveX(_character, _characterPos->transform().Position().x, kStep).OnComplete(this, [this] {
    _allowBlowingFire = true;
    _character->Child(1)->Show();
  });
}

void Level6_Controller::PlayCharacter(const std::string& animation, bool loop,
                                      Callback onComplete) {
  _characterSpineController->StopCurrentAnimation();
  _anim.animName = animation;
  _characterSpineController->PlayAnimation(_anim, loop, false, std::move(onComplete));
}

void Level6_Controller::CharacterPointerClick(const PointerEvent&) {
  if (_blowingFireCount >= kBlowsToFire || !_allowBlowingFire) return;
  // Closed until the blow animation ends, so taps during it are dropped and each animation counts
  // as one blow.
  _allowBlowingFire = false;
  AudioManager::PlayTobrikBlowingVoice();
  PlayCharacter("Blow", false, [this] { OnBlowEnded(); });
}

void Level6_Controller::OnBlowEnded() {
  _allowBlowingFire = true;
  PlayCharacter("Idle", true);
  ++_blowingFireCount;
  // Only the sixth blow passes; the click handler refuses more, so the fire is lit once.
  if (_blowingFireCount != kBlowsToFire) return;
  const Ref<SceneObject> tapHint = _character->Child(1);
  tapHint->GetComponent<PointToObjectTurtorial>()->StopTurtorial();
  tapHint->Hide();
  SetWoodOnFire();
}

void Level6_Controller::SetWoodOnFire() {
  const int pose = Random::Range(0, 3);
  _wood->Child(0)->Show();
  AudioManager::PlayTobrikKhen();
  PlayCharacter(pose == 0 ? "Pose_1" : "Jump_Win", true);
  AudioManager::PlayStarSound();
  for (const Ref<SceneObject>& place : _starContainer->Children()) {
    const Vec3 at = place->transform().Position();
    const Ref<SceneObject> star = Instantiate(_star, place, at);
    Sequence(star)
        .Append(Jump(star, at, 2, 1, 0.4f))
        .Append(Move(star, _starPos->transform().Position(), kStep))
        .Call([star] { star->Destroy(); });
  }
  // Added in one go, whatever number of stars fly; the flying ones do not count themselves.
  StarIncrease::IncreaseStar(kFireStars);
  // The fire shows at 3 s, the character container at 4 s and the win at 6.5 s.
  Delay(this, 3, [this] {
    _makeFirePanel->object().Hide();
    _fireContainer->Show();
    Delay(this, 1, [this] {
      _characterContainer->Show();
      AudioManager::PlayAllILikeItVoice();
      Delay(this, 2.5f, [] { GameManager::Ins->WinningState(); });
    });
  });
}

}  // namespace Level6
