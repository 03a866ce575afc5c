/*
 * Takes the player from the net picker through the tutorial to the meadow, and answers the spider
 * and the beetle there. Awake claims the shared instance and subscribes to the static events;
 * Start clears the state and opens the picker. The accept button leads to the tutorial, whose
 * first tap leads to the gameplay panel, where the friend is chosen and the beetle timer starts.
 * Creatures and net buttons call the public On... methods, which come back through the events to
 * the private handlers. _isCatching is the lock shared by the catches: while it is set, a tap on a
 * beetle is ignored.
 */
#include "levels/level2/level2_controller.h"

#include "levels/level2/bo_hung.h"
#include "levels/level2/butterfly.h"
#include "levels/level2/racket.h"
#include "levels/level2/racket_picking.h"
#include "levels/level2/racket_so.h"
#include "levels/level2/special_butterfly_so.h"
#include "levels/level2/spider.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/reward_stars.h"

namespace Level2 {
namespace {

constexpr float kTutorialSwingSeconds = 0.2f;
constexpr float kTutorialCaughtSeconds = 1;
// A beetle left alone crosses in 8 seconds, so it is gone about 0.2 seconds before the next can
// come.
constexpr float kBoHungEarliest = 8.2f;
constexpr float kBoHungLatest = 11;
constexpr float kNoticeSeconds = 4;
constexpr float kBoHungCatchSeconds = 0.5f;
constexpr float kDirtSmallest = 0.7f;
constexpr float kDirtLargest = 1.4f;
constexpr float kDirtStays = 1;
constexpr float kDirtFades = 2;

}  // namespace

// Required fields such as _racketSO are used unchecked later on, while the optional star counter
// gets its fallback in Start.
void Level2_Controller::Describe(Fields& fields) {
  fields.Required("_racket", _racket);
  fields.Required("_chooseRacketList", _chooseRacketList);
  fields.Required("_racketSO", _racketSO);
  fields.Required("_racketGameplay", _racketGameplay);
  fields.Required("_racketIdle", _racketIdle);
  fields.Required("_buttflyTemplate", _buttflyTemplate);
  fields.Required("_butterflyContainer", _butterflyContainer);
  fields.Required("_specialButterflySO", _specialButterflySO);
  fields.Required("_spider", _spider);
  fields.Required("_boHungTemplate", _boHungTemplate);
  fields.Required("_dirtTemplate", _dirtTemplate);
  fields.Required("_dirtPos0", _dirtPos0);
  fields.Required("_dirtPos1", _dirtPos1);
  fields.Required("_boHungParent", _boHungParent);
  fields.Required("_acceptButton", _acceptButton);
  fields.Required("_turtorialPanel", _turtorialPanel);
  fields.Required("_characterContainer", _characterContainer);
  fields.Required("_thinkingContainer", _thinkingContainer);
  fields.Required("_starContainer", _starContainer);
  fields.Required("_starPosContainer", _starPosContainer);
  fields.Required("_bottleContainer", _bottleContainer);
  fields.Required("_butterflyInBottle", _butterflyInBottle);
  fields.Required("_bottleKnot", _bottleKnot);
  fields.Required("_showingParent", _showingParent);
  fields.Required("_characterList", _characterList);
  fields.Required("_chooseRacketPanel", _chooseRacketPanel);
  fields.Required("_gameplayPanel", _gameplayPanel);
  fields.Required("_characterChoosingPanel", _characterChoosingPanel);
  // The gameplay scene's star counter, when the level does not name one.
  fields.Optional("_starCountGO", _starCountGO);
  fields.Required("_differentSpeciesPanel", _differentSpeciesPanel);
  fields.Required("_itemGlowingEffect", _itemGlowingEffect);
}

void Level2_Controller::Awake() {
  // An instance that does not get the slot adds no listeners, so each event is not answered twice.
  if (!TakeSlot(Ins)) return;
  onPickRacket.Add(this, &Level2_Controller::PickRacket);
  onPointerClickBlockButterfly.Add(this, &Level2_Controller::PointerClickBlockButterfly);
  onPointerClickBlockBoHung.Add(this, &Level2_Controller::PointerClickBlockBoHung);
  onSpiderGoDown.Add(this, &Level2_Controller::SpiderGoDown);
  onSpiderGoBack.Add(this, &Level2_Controller::SpiderGoBack);
  // The button's callback is set through a static function and captures this, so WhileAlive ties
  // it to the controller's lifetime.
  AcceptButton::SetClickAccept(WhileAlive(this, [this] { ShowTurtorial(); }));
  _turtorialPanel->GetComponent<Button>()->onClick.Add(this,
                                                       &Level2_Controller::TapToPassTurtorial);
  FillRacketButtons();
  MarkUnlockedRackets();
}

// Puts the counters, flags and lists back to their beginning before the picker opens. Net 0
// becomes the chosen one, so the tutorial has a net to show even if the player accepts without
// picking.
void Level2_Controller::Start() {
  _isCatching = false;
  _isLeft = 0;
  _chosenButterflyId = 0;
  _chosenRacketId = 0;
  _turnCounting = 0;
  _turtorialCount = 0;
  _catchBoHungCount = 0;
  _isSpiderCame = false;
  _butterflyList.clear();
  _specialSpawnedIndexList.clear();
  for (const auto& hidden : {_characterChoosingPanel, _gameplayPanel, _characterContainer,
                             _thinkingContainer, _bottleContainer, _starContainer}) {
    hidden->Hide();
  }
  _anim = {};
  if (!_starCountGO) _starCountGO = StarCounterStar();
  ShowChooseRacketPanel();
}

// Butterflies call this on the shared instance. The event then reaches PointerClickBlockButterfly,
// subscribed in Awake, and any other listener; with no listeners the call does nothing.
void Level2_Controller::OnPointerClickBlockButterfly(Ref<SceneObject> butterfly) {
  if (onPointerClickBlockButterfly.HasListeners()) onPointerClickBlockButterfly.Raise(butterfly);
}

void Level2_Controller::OnPointerClickBlockBoHung(Ref<SceneObject> bohung) {
  if (onPointerClickBlockBoHung.HasListeners()) onPointerClickBlockBoHung.Raise(bohung);
}

void Level2_Controller::OnPickRacket(Ref<SceneObject> racket) {
  if (onPickRacket.HasListeners()) onPickRacket.Raise(racket);
}

void Level2_Controller::OnSpiderGoDown(Ref<SceneObject> spider) {
  if (onSpiderGoDown.HasListeners()) onSpiderGoDown.Raise(spider);
}

void Level2_Controller::OnSpiderGoBack(Ref<SceneObject> spider) {
  if (onSpiderGoBack.HasListeners()) onSpiderGoBack.Raise(spider);
}

void Level2_Controller::FillRacketButtons() {
  const auto& rackets = _racketSO->racketList;
  // Buttons and nets are paired by index, so the lists must be equally long. Otherwise every
  // button keeps the sprite it had.
  if (_chooseRacketList.empty() || _chooseRacketList.size() != rackets.size()) return;
  for (std::size_t i = 0; i < rackets.size(); ++i) {
    _chooseRacketList[i]->GetComponent<Image>()->SetSprite(rackets[i].racketPickSprite);
  }
}

void Level2_Controller::MarkUnlockedRackets() {
  for (const auto& button : _chooseRacketList)
    button->GetComponent<RacketPicking>()->UnlockIfSaved();
}

void Level2_Controller::ShowChooseRacketPanel() {
  if (_gameplayPanel->IsActive()) _gameplayPanel->Hide();
  if (!_chooseRacketPanel->IsActive()) _chooseRacketPanel->Show();
  _acceptButton->ShowAcceptButton();
}

void Level2_Controller::PickRacket(Ref<SceneObject> racket) {
  if (!racket) return;
  const int id = racket->GetComponent<RacketPicking>()->Id();
  // Tapping the net already chosen is ignored, and that includes net 0 at the beginning. The upper
  // bound keeps the id inside the list: with five nets, 1 to 4 pass at first. std::ssize is
  // signed, so it compares cleanly with an int.
  if (id < 0 || id == _chosenRacketId || id >= std::ssize(_racketSO->racketList)) return;
  if (!_acceptButton->object().IsActive()) _acceptButton->object().Show();
  AudioManager::PlayOptionButton();
  if (Random::Range(0, 2) == 1) {
    AudioManager::PlayILikeItGirlVoice();
  } else {
    AudioManager::PlayMainmenu_Voice0();
  }
  SetRacketPicked(id);
  _acceptButton->ShowAcceptButton();
}

// The id and the preview sprite change in the same step. An id that Find does not know is still
// stored, but the old sprite stays. The preview animation is stopped in that step and played again
// in the next, with the particles set off in between.
void Level2_Controller::SetRacketPicked(int id) {
  if (_chosenRacketId < 0 || id < 0) return;
  const auto preview = _racket->GetComponent<ClipAnimation>();
  Sequence(this)
      .Call([this, id, preview] {
        _chosenRacketId = id;
        if (const RacketSO::Racket* chosen = _racketSO->Find(id)) {
          _racket->GetComponent<Image>()->SetSprite(chosen->racketPickedSprite);
        }
        preview->Stop();
        _racket->Child(0)->GetComponent<ParticleSystem>()->Play();
      })
      .Call([preview] { preview->Play(); });
}

// Dresses the tutorial's net before its panel is shown, so the player sees the net they chose.
// This relies on the order of children: the panel's child 0 is the net, and the net's child 0 is
// its front. An id without a net leaves both sprites as they were.
void Level2_Controller::ShowTurtorial() {
  Sequence(this)
      .Call([this] {
        if (!_characterChoosingPanel->IsActive()) _characterChoosingPanel->Show();
      })
      .Call([this] {
        if (!_turtorialPanel) return;
        const RacketSO::Racket* chosen = _racketSO->Find(_chosenRacketId);
        if (!chosen) return;
        const Ref<SceneObject> net = _turtorialPanel->Child(0);
        net->GetComponent<Image>()->SetSprite(chosen->racketPickedSprite);
        net->Child(0)->GetComponent<Image>()->SetSprite(chosen->frontRacket);
      })
      .Call([this] {
        if (_chooseRacketPanel->IsActive()) _chooseRacketPanel->Hide();
        if (_acceptButton->object().IsActive()) _acceptButton->object().Hide();
        if (!_turtorialPanel->IsActive()) _turtorialPanel->Show();
      });
}

void Level2_Controller::TapToPassTurtorial() {
  // Only the first tap counts; later ones would start a second swing and open the gameplay panel
  // twice. The count stays at 1 until Start runs again.
  if (_turtorialCount != 0) return;
  _turtorialCount = 1;
  const Ref<SceneObject> net = _turtorialPanel->Child(0);
  // The gameplay panel opens about 1.2 seconds after the tap: 0.2 for the swing and 1 with the
  // butterfly in the net.
  Sequence(this)
      .Append(Rotate(net, {0, 180, -70}, kTutorialSwingSeconds))
      .Call([this, net] {
        AudioManager::PlayLV2_Racket();
        if (!_turtorialPanel) return;
        // The panel's child 1 is the butterfly. It becomes the net's first child, ahead of the
        // front image that ShowTurtorial dressed, and from then on moves with the net.
        const Ref<SceneObject> butterfly = _turtorialPanel->Child(1);
        butterfly->SetParent(net);
        butterfly->SetAsFirstSibling();
      })
      .Wait(kTutorialCaughtSeconds)
      .Call([this] {
        _turtorialPanel->Hide();
        ShowGameplayPanel();
      });
}

// The panel is shown with an unbroken net before the friend is chosen and the first beetle is
// timed.
void Level2_Controller::ShowGameplayPanel() {
  Sequence(this)
      .Call([this] {
        _gameplayPanel->Show();
        ChangeImageRacket(false);
      })
      .Call([this] {
        ShowCharacterChoosing();
        SpawnBoHung();
      });
}

// The flight ends in a leg of index 0, which starts no other, so the butterflies wait outside
// until SpiderGoBack sends them off. Entries may refer to butterflies already gone, hence the
// check.
void Level2_Controller::SpiderGoDown(Ref<SceneObject> spider) {
  AudioManager::PlayLV2_Spider();
  for (const auto& butterfly : _butterflyList) {
    if (butterfly) butterfly->RunawayToRandomPosition(spider);
  }
}

void Level2_Controller::SpiderGoBack(Ref<SceneObject>) {
  // Must be cleared before the loop, because PickRandomPosition returns at once while the spider
  // is there and no butterfly would set off.
  _isSpiderCame = false;
  for (const auto& butterfly : _butterflyList) {
    if (butterfly) butterfly->PickRandomPosition(0);
  }
}

// Each run sets up the next, so beetles keep coming for as long as the controller lives, whether
// or not the last was caught.
void Level2_Controller::SpawnBoHung() {
  Delay(this, Random::Range(kBoHungEarliest, kBoHungLatest), [this] {
    Instantiate(_boHungTemplate, _boHungParent);
    SpawnBoHung();
  });
}

void Level2_Controller::PointerClickBlockBoHung(Ref<SceneObject> bohung) {
  if (_isCatching) return;
  // Held for the half second of the catch, so a second tap cannot start another swing or destroy
  // the beetle twice.
  _isCatching = true;
  // The first wrong catch only brings up the notice, which stays 4 seconds and so outlasts the
  // catch. Later ones throw dirt instead.
  if (_catchBoHungCount == 0) {
    _catchBoHungCount = 1;
    _differentSpeciesPanel->Show();
    Delay(this, kNoticeSeconds, [this] { _differentSpeciesPanel->Hide(); });
  } else {
    DirtOnScreen();
  }
  AudioManager::PlayLV2_Racket();
  _racketGameplay->RacketCatching(bohung, _isLeft);
  // Stops the crossing so that the beetle stays under the net until the delay below removes it.
  bohung->GetComponent<BoHung>()->StopMoveBoHung();
  Delay(this, kBoHungCatchSeconds, [this, bohung] {
    if (bohung) bohung->Destroy();
    _isCatching = false;
    RestRacket();
  });
}

// Puts one splash at a random point of the rectangle between the two markers, 0.7 to 1.4 in scale.
// It stays 1 second and fades for 2, so it is destroyed about 3 seconds after it appears.
void Level2_Controller::DirtOnScreen() {
  const float scale = Random::Range(kDirtSmallest, kDirtLargest);
  const Vec3 corner0 = PositionOf(_dirtPos0);
  const Vec3 corner1 = PositionOf(_dirtPos1);
  const Vec3 at{Random::Range(corner0.x, corner1.x), Random::Range(corner0.y, corner1.y), 0};
  const Ref<SceneObject> dirt = Instantiate(_dirtTemplate, _butterflyContainer, at);
  dirt->transform().SetLocalScale(scale);
  const Ref<Image> image = dirt->GetComponent<Image>();
  Delay(this, kDirtStays, [image] {
    TweenProperty(*image, &Image::Alpha, &Image::SetAlpha, 0.0f, kDirtFades)
        .OnComplete(image, [image] { image->object().Destroy(); });
  });
}

// Only the name is written here; whatever else _anim holds carries over from call to call,
// beginning with the empty value set in Start.
void Level2_Controller::SetCharacterAnimation(
    Ref<ORU::Animation::AnimationSpineController> spineControl, const std::string& animationName,
    bool loop) {
  spineControl->StopCurrentAnimation();
  _anim.animName = animationName;
  spineControl->PlayAnimation(_anim, loop);
}

}  // namespace Level2
