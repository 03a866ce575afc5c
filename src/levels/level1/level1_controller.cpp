/*
 * Drives the level as a chain of callbacks. A tap or an advert reward fixes the chosen skis, and
 * opening the gameplay panel starts the background layers and the climb in speed. From then on the
 * skier reports fruit, patches and wings here; the handlers bound in Start turn them into gift
 * progress or changes of _speedForce, which the layers and obstacles read as they move. The third
 * gift closes the run: spawning stops, the gate slides in, the skier rides into it and the stars
 * are paid. Delays and tween completions hold these steps in order.
 */
#include "levels/level1/level1_controller.h"

#include <algorithm>
#include <array>

#include "engine/particles/particle_system.h"
#include "levels/level1/looping_go.h"
#include "levels/level1/player_controller.h"
#include "levels/level1/skis_picking.h"
#include "levels/level1/spawn_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/character.h"
#include "shell/gameplay/game_manager.h"
#include "shell/gameplay/star_increase.h"
#include "shell/kit/accept_button.h"
#include "shell/kit/reward_stars.h"

namespace Level1 {
namespace {

using Anim = CharacterSpineAnimations;

// What each gift stage needs, and how much the bar grows per fruit: 800 over the three stages.
struct GiftStage {
  int fruitNeeded;
  float barGrowth;
};
// Each stage fills a third of the growth: 20 * 13.333333, 25 * 10.666666 and 35 * 7.619047 all
// come to about 266.67. A changed fruit count needs a new growth to match.
constexpr std::array kGiftStages{GiftStage{20, 13.333333f}, GiftStage{25, 10.666666f},
                                 GiftStage{35, 7.619047f}};

// Shared by the speed chains below; they differ in the interval between steps.
constexpr float kSpeedStep = 2;
constexpr float kPatchSpeed = 8;
constexpr float kSpeedUpInterval = 0.5f;
constexpr float kWingStepInterval = 0.1f;

constexpr float kStarJumpSeconds = 0.25f;
constexpr float kStarMoveSeconds = 1;

void PlayParticle(Ref<SceneObject> holder) {
  if (const auto particle = holder->GetComponent<ParticleSystem>()) particle->Play();
}

}  // namespace

void Level1_Controller::Describe(Fields& fields) {
  fields.Required("_chooseSkisPanel", _chooseSkisPanel);
  fields.Required("_gameplayPanel", _gameplayPanel);
  fields.Required("_character", _character);
  fields.Required("_skisContainer", _skisContainer);
  fields.Required("_chooseSkisList", _chooseSkisList);
  fields.Required("_skisSO", _skisSO);
  fields.Required("_acceptButton", _acceptButton);
  fields.Required("_characterGameplay", _characterGameplay);
  fields.Required("_fruitSO", _fruitSO);
  fields.Required("_skisGameplayContainer", _skisGameplayContainer);
  fields.Required("_greenBar", _greenBar);
  fields.Required("_gift0", _gift0);
  fields.Required("_gift1", _gift1);
  fields.Required("_gift2", _gift2);
  fields.Required("_gate", _gate);
  fields.Required("_charPos", _charPos);
  fields.Required("_winningPanel", _winningPanel);
  fields.Required("_starContainer", _starContainer);
  fields.Required("_starPosContainer", _starPosContainer);
  // The gameplay scene's star counter, when the level does not name one.
  fields.Optional("_starPos", _starPos);
  fields.Required("_mountainLoopingGO", _mountainLoopingGO);
  fields.Required("_mountainLoopingGO1", _mountainLoopingGO1);
  fields.Required("_cloudiesLoopingGO", _cloudiesLoopingGO);
  fields.Required("_spawnPos", _spawnPos);
  fields.Required("_curPos", _curPos);
  fields.Required("_endPos", _endPos);
}

void Level1_Controller::Awake() {
  if (!_starPos) _starPos = StarCounterStar();
  // A controller that did not get the slot leaves the pictures and unlock states alone.
  if (!TakeSlot(Ins)) return;
  GetAllRacketInList();
  GetAllItemsExist();
}

void Level1_Controller::GetAllRacketInList() {
  const auto& shopSprites = _skisSO->skisOnShopList;
  // Pictures go to buttons by index, so lists of unequal length would pair them wrongly and
  // nothing is set. The worn pictures are read with at(), which throws if skisList is shorter than
  // the button list.
  if (_chooseSkisList.empty() || _chooseSkisList.size() != shopSprites.size()) return;
  for (int i = 0; i < std::ssize(_chooseSkisList); ++i) {
    _chooseSkisList[i]->GetComponent<Image>()->SetSprite(shopSprites[i]);
    _skisContainer->Child(i)->GetComponent<Image>()->SetSprite(_skisSO->skisList.at(i));
  }
}

void Level1_Controller::GetAllItemsExist() {
  for (const auto& button : _chooseSkisList) button->GetComponent<SkisPicking>()->UnlockIfSaved();
}

void Level1_Controller::Start() {
  onGetFruit.Add(this, &Level1_Controller::GetFruit);
  onPickRacket.Add(this, &Level1_Controller::PickRacket);
  onPlayerRunThroughParticle.Add(this, &Level1_Controller::SlowDown);
  onPlayerGetWing.Add(this, &Level1_Controller::SpeedUpGetWing);

  _speedForce = 1;
  _chosenSkisId = 0;
  _state = 0;
  _getFruitCount = 0;
  _getWingCount = 0;
  _isAllowedToJump = true;
  _battu = false;
  _isDone = false;
  _isNotAllowJump = false;

  // The accept action is handed to a static function, so it is tied to this controller's life
  // rather than holding a bare pointer.
  AcceptButton::SetClickAccept(WhileAlive(this, [this] { ShowGameplayPanel(); }));
  ShowChooseSkisPanel();
}

void Level1_Controller::ShowChooseSkisPanel() {
  _gameplayPanel->Hide();
  _chooseSkisPanel->Show();
  _acceptButton->ShowAcceptButton();
}

void Level1_Controller::PickRacket(Ref<SceneObject> racket) {
  if (!racket) return;
  const int id = racket->GetComponent<SkisPicking>()->Id();
  // Skis 0 count as chosen from the start: tapping them first is ignored here, and the run uses
  // them if nothing else is picked.
  if (id < 0 || id == _chosenSkisId || id >= std::ssize(_skisSO->skisList)) return;

  if (!_acceptButton->object().IsActiveInHierarchy()) _acceptButton->object().Show();
  AudioManager::PlayOptionButton();
  AudioManager::PlayPickItems();
  PlayParticle(_character->object().Child(1));
  PlayPickAnimation(id);

  SetRacketPicked(id);
  _acceptButton->ShowAcceptButton();
}

void Level1_Controller::PlayPickAnimation(int id) {
  const Ref<Character> character = _character;
  // These lambdas capture by value because they run as animation callbacks, after this function
  // has returned.
  const auto glide = [character] { character->PlayCharacterAnimation(Anim::SKIS_DOWN, true); };
  const auto starJump = [character, glide] {
    character->PlayCharacterAnimation(Anim::JUMP_WIN, false, false, glide);
  };
  // Skis 2 get the star jump on each pick. Other skis get it half the time and otherwise play
  // SKIS_UP twice; both branches end in the looping glide.
  if (id == 2 || Random::Range(0, 2) == 0) {
    starJump();
    return;
  }
  character->PlayCharacterAnimation(Anim::SKIS_UP, false, false, [character, glide] {
    character->PlayCharacterAnimation(Anim::SKIS_UP, false, false, glide);
  });
}

// Reached from a tap and from an advert reward, so it checks the id itself. It hides one worn pair
// per picker button before showing the chosen one, which keeps two pairs from being visible
// together.
void Level1_Controller::SetRacketPicked(int id) {
  if (id < 0 || _chosenSkisId < 0) return;
  _chosenSkisId = id;
  for (int i = 0; i < std::ssize(_chooseSkisList); ++i) _skisContainer->Child(i)->Hide();
  const Ref<SceneObject> skis = _skisContainer->Child(id);
  skis->Show();
  skis->GetComponent<Image>()->SetSprite(_skisSO->skisList.at(id));
  PlayParticle(skis->Child(0));
}

// The accept button and an advert reward both end here. The early return also keeps a second
// SpeedUp chain from running beside the first and doubling the pace of the climb.
void Level1_Controller::ShowGameplayPanel() {
  // Copying the background layers twice would stack them.
  if (_gameplayPanel->IsActive()) return;
  _chooseSkisPanel->Hide();
  _skisGameplayContainer->Child(_chosenSkisId)->Show();
  _gameplayPanel->Show();
  _mountainLoopingGO1->HorizontalLoopingGO();
  _mountainLoopingGO->HorizontalLoopingGO();
  _cloudiesLoopingGO->HorizontalLoopingGO();
  SpeedUp();
}

// Takes one step and books its own next call. From 1 the speed goes 3, 5 and so on up to 19 at the
// ninth call; the tenth, 4.5 seconds after the first, settles it at 18.
void Level1_Controller::SpeedUp() {
  if (_speedForce < kSpeedForceDefault && _isAllowedToJump) {
    _speedForce += kSpeedStep;
    Delay(this, kSpeedUpInterval, [this] { SpeedUp(); });
  } else {
    _speedForce = kSpeedForceDefault;
  }
}

// Sets 8 and takes the first step up in the same call, so the world goes on at 10 and climbs back
// to 18 two seconds later. Patches have no effect during a wing boost.
void Level1_Controller::SlowDown() {
  if (_battu) return;
  _speedForce = kPatchSpeed;
  SpeedUp();
}

// Climbs from 18 through 20 and 22 to 24 in steps 0.1 seconds apart. It climbs only while
// _isAllowedToJump is false; otherwise it would jump to 24 in one go.
void Level1_Controller::SpeedUpGetWing() {
  if (_speedForce < kSpeedForceSpeedUp && !_isAllowedToJump) {
    _speedForce += kSpeedStep;
    Delay(this, kWingStepInterval, [this] { SpeedUpGetWing(); });
  } else {
    _speedForce = kSpeedForceSpeedUp;
  }
}

// Steps down from 24 through 22 and 20 to 18, then ends the boost one interval later. Each delayed
// call carries the skier along because EndBoost needs it.
void Level1_Controller::SlowDownAfterGetWing(Ref<SceneObject> character) {
  if (_speedForce > kSpeedForceDefault) {
    _speedForce -= kSpeedStep;
    Delay(this, kWingStepInterval, [this, character] { SlowDownAfterGetWing(character); });
  } else {
    EndBoost(character);
  }
}

void Level1_Controller::EndBoost(Ref<SceneObject> character) {
  // Clears the skier's running tweens before ResetPos starts the glide down, so that two tweens do
  // not pull on its height. Jumping stays off until that glide has landed.
  Tweens::Kill(character);
  character->GetComponent<PlayerController>()->ResetPos();
  _speedForce = kSpeedForceDefault;
  SpeedUp();
}

void Level1_Controller::OnPlayerGetWing(Ref<SceneObject> character, Ref<SceneObject> wing) {
  // A second wing during a boost is ignored; it would book a second slow-down and bring the skier
  // down on the first one's schedule.
  if (_battu || !_isAllowedToJump) return;
  character->GetComponent<PlayerController>()->Boosting();
  // Both flags change before the event is raised, since SpeedUpGetWing reads _isAllowedToJump at
  // once.
  _isAllowedToJump = false;
  _battu = true;
  Tweens::Kill(character);
  // The skier rises to half a unit below the wing: a wing at height 3 takes it to 2.5.
  MoveY(character, wing->transform().Position().y - 0.5f, 0.2f).SetEase(Ease::Linear);
  onPlayerGetWing.Raise(character);
  Delay(this, kSlowDownAfterTime, [this, character] { SlowDownAfterGetWing(character); });
  GetWingCounting();
}

// Runs at the end of plain jumps as well as boosts, when the skier's controller resets itself.
void Level1_Controller::ResetAfterGetWing() {
  _isAllowedToJump = true;
  _battu = false;
}

// Counts within the current stage, so the gifts light at fruit 20, 45 and 80 of the run.
void Level1_Controller::GetFruit() {
  if (_state >= std::ssize(kGiftStages)) return;
  const GiftStage& stage = kGiftStages[_state];
  ++_getFruitCount;
  IncreaseGreenBar(stage.barGrowth);
  if (_getFruitCount < stage.fruitNeeded) return;

  const std::array gifts{_gift0, _gift1, _gift2};
  LightGift(gifts[_state]);
  // Tested before the increment: _state is 2 for the third gift. It then becomes 3, and the guard
  // at the top turns away any later fruit.
  if (_state == 2) CloseTheRun();
  ++_state;
  _getFruitCount = 0;
}

void Level1_Controller::IncreaseGreenBar(float width) {
  RectTransform& bar = _greenBar->rect();
  bar.SetSizeDelta(bar.SizeDelta() + Vec2(width, 0));
}

void Level1_Controller::LightGift(Ref<Image> gift) {
  gift->SetColor(Color{1, 1, 1, 1});
  // Two yoyo loops make 0.3 seconds up and 0.3 seconds back, so the gift ends at the size it had.
  Scale(gift, 1.4f, 0.3f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
}

void Level1_Controller::CloseTheRun() {
  // Bars new jumps and wing pickups, but the world keeps scrolling for the two seconds the gate
  // takes to arrive; _isDone stops it after that.
  _isNotAllowJump = true;
  ParticleRunning::SpawnManager::Ins->SetIsDone(true);
  Move(_gate, _curPos->transform().Position(), 2).SetEase(Ease::Linear).OnComplete(this, [this] {
    RideIntoGate();
  });
}

void Level1_Controller::RideIntoGate() {
  _isDone = true;
  _characterGameplay->SetParent(_gate);
  _characterGameplay->SetSiblingIndex(1);
  Move(_characterGameplay, _charPos->transform().Position(), 3);
  // The ride takes three seconds, so the panel starts to fade in during its last second.
  Delay(this, 2, [this] { ShowWinningState(); });
}

void Level1_Controller::ShowWinningState() {
  _winningPanel->object().Show();
  Fade(_winningPanel, 0.8f, 0.4f).OnComplete(this, [this] {
    AudioManager::PlayTobrikKhen();
    // The wait covers both legs of a star's flight, 0.25 + 1 = 1.25 seconds, so each payment comes
    // as its batch arrives. With the pause, a batch takes 2.05 seconds and all three 6.15.
    constexpr float kAfterFlight = kStarJumpSeconds + kStarMoveSeconds;
    constexpr float kAfterPayment = 0.8f;
    const int stars = _starContainer->ChildCount();
    // The batches are star 0, stars 1 to 5, and the rest from 6 on. The payments of 1, 5 and 10
    // are fixed, whatever number of stars the container holds.
    Sequence(this)
        .Call([this] { FlyStars(0, 1); })
        .Wait(kAfterFlight)
        .Call([] { StarIncrease::IncreaseStar(1); })
        .Wait(kAfterPayment)
        .Call([this] { FlyStars(1, 6); })
        .Wait(kAfterFlight)
        .Call([] { StarIncrease::IncreaseStar(5); })
        .Wait(kAfterPayment)
        .Call([this, stars] { FlyStars(6, stars); })
        .Wait(kAfterFlight)
        .Call([] { StarIncrease::IncreaseStar(10); })
        .Wait(kAfterPayment)
        .Call([] { GameManager::Ins->WinningState(); });
  });
}

// Stars `first` up to but not including `last` jump to their landing points, then fly off.
void Level1_Controller::FlyStars(int first, int last) {
  // Star j lands on point j, so the range is cut to the shorter container; a range that starts
  // beyond it flies nothing.
  last = std::min(last, std::min(_starContainer->ChildCount(), _starPosContainer->ChildCount()));
  for (int j = first; j < last; ++j) {
    const Ref<SceneObject> star = _starContainer->Child(j);
    star->Show();
    Jump(star, _starPosContainer->Child(j)->transform().Position(), 2, 1, kStarJumpSeconds)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, star] {
          Move(star, _starPos->transform().Position(), kStarMoveSeconds).SetEase(Ease::Linear);
        });
  }
}

}  // namespace Level1
