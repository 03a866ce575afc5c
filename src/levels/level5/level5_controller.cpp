/*
 * Leads the camping level through its building phase and into the seating of the friends.
 * PickRandomTent draws an unbuilt tent, PickTent blinks its placeholder, and ShowGameplayPanel
 * opens the panel where it is made. ShowTent closes that panel, drops the finished tent into place
 * and calls PickRandomTent again, which closes the loop. When _gameplaySort is empty, the same
 * method shows the friends and the seat rows instead, and AllCharacterIdle has each friend greet
 * before it can be dragged.
 */
#include "levels/level5/level5_controller.h"

#include <cmath>

#include "engine/animation/clip_animation.h"
#include "levels/level5/character.h"
#include "levels/level5/tent.h"
#include "shell/audio/audio_manager.h"
#include "shell/character_animations.h"
#include "shell/gameplay/game_manager.h"
#include "shell/kit/reward_stars.h"

namespace Level5 {

namespace {

using Anim = CharacterSpineAnimations;

constexpr float kFirstPickDelay = 0.5f;
constexpr float kBlinkDelay = 1;
constexpr float kBlinkFadeSeconds = 0.3f;
constexpr int kBlinkFades = 6;
constexpr float kPlaceholderFadeSeconds = 0.3f;
constexpr float kDropSeconds = 0.5f;
constexpr float kNextPickDelay = 1;
constexpr float kLaughSeconds = 2;
constexpr int kBannerTent = 2;
constexpr int kSingleSeatTent = 1;

struct Greeting {
  const char* name;
  std::vector<const char*> animations;
};

// Tested in this order; each friend draws one of its own.
const std::vector<Greeting>& Greetings() {
  // Names are in capitals because Character stores its own name that way; a different spelling
  // falls back to the looping laugh.
  static const std::vector<Greeting> greetings{
      {"DUMKA", {Anim::JUMP_CHEER, Anim::JUMP_WIN, Anim::CLAP_HAND}},
      {"TOBRIK", {Anim::SPECIAL, Anim::CHEER, Anim::JUMP_WIN, Anim::CLAP_HAND}},
      {"JUV", {Anim::ORDER2, Anim::CHEER, Anim::JUMP_WIN, Anim::POSE_1, Anim::CLAP_HAND}},
      {"SORLE", {Anim::LAUGH, Anim::JUMP_CHEER, Anim::JUMP_WIN, Anim::CLAP_HAND}},
      {"MERIN", {Anim::SPECIAL, Anim::ORDER2, Anim::JUMP_WIN, Anim::CLAP_HAND}},
  };
  return greetings;
}

}  // namespace

Ref<Image> TentLook(SceneObject& builtTent, int tentIndex) {
  // On the tent with index 1 the image lies on a child; on the others it is on the root.
  SceneObject& look = tentIndex == kSingleSeatTent ? *builtTent.Child(1) : builtTent;
  return look.GetComponent<Image>();
}

// Seats and entrance are found by counting from the end, so children may be added in front of them
// but not after. With five children the row is child 4 and the entrance child 3.
Ref<SceneObject> SeatRow(const SceneObject& builtTent) {
  return builtTent.Child(builtTent.ChildCount() - 1);
}

Ref<SceneObject> Entrance(const SceneObject& builtTent) {
  return builtTent.Child(builtTent.ChildCount() - 2);
}

void Level5_Controller::Describe(Fields& fields) {
  fields.Required("_chooseTentPanel", _chooseTentPanel);
  fields.Required("_gameplayPanelList", _gameplayPanelList);
  fields.Required("_starContainer", _starContainer);
  fields.Required("_starPosContainer", _starPosContainer);
  // The gameplay scene's star counter, when the level does not name one.
  fields.Optional("_starCountGO", _starCountGO);
  fields.Required("_tentList", _tentList);
  fields.Required("_tentScriptableObject", _tentScriptableObject);
  fields.Required("_spawnPos", _spawnPos);
  fields.Required("_starSprite", _starSprite);
  fields.Required("_characterPanel", _characterPanel);
  fields.Required("_characterList", _characterList);
  fields.Required("_turtorial", _turtorial);
  fields.Required("_spawnParent", _spawnParent);
  fields.Required("_dragParent", _dragParent);
  fields.Required("_confettiContainer", _confettiContainer);
  fields.Required("_confettiDirection", _confettiDirection);
}

void Level5_Controller::Start() {
  // The drag events are static and shared, so a second instance that also subscribed would handle
  // each drag twice.
  if (Ins.Get() == this) Init();
}

void Level5_Controller::Init() {
  if (!_starCountGO) _starCountGO = StarCounterStar();
  onDragCharacter.Add(this, &Level5_Controller::DragCharacter);
  onEndDragCharacter.Add(this, &Level5_Controller::EndDragCharacter);
  onDropCharacter.Add(this, &Level5_Controller::DropCharacter);

  _chooseTentPanel->Show();
  _characterPanel->Hide();
  // Needs at least one friend in the list, as front() on an empty vector is undefined.
  _distance = std::abs(_characterList.front()->transform().Position().x);
  for (int i = 0; i < std::ssize(_gameplayPanelList); ++i) {
    _gameplayPanelList[i]->Hide();
    // One entry per panel, used as the pool of tents still to build.
    _gameplaySort.push_back(i);
  }
  Delay(this, kFirstPickDelay, [this] { PickRandomTent(); });
}

void Level5_Controller::PickRandomTent() {
  GameManager::Ins->HideBannerAds();
  if (!_gameplaySort.empty()) {
    const int r = Random::Range(0, static_cast<int>(_gameplaySort.size()));
    PickTent(_gameplaySort[r]);
    // Removing the drawn entry keeps a tent from being offered twice: from 0, 1, 2 a draw of r = 1
    // picks tent 1 and leaves 0 and 2.
    _gameplaySort.erase(_gameplaySort.begin() + r);
    return;
  }
  // Shown before AllCharacterIdle, because AllowDrag skips a friend who is inactive in the
  // hierarchy.
  _characterPanel->Show();
  for (const Ref<SceneObject>& tent : {_firstTent, _secondTent, _thirdTent}) {
    // Dereferences all three built tents, so each must have gone through ShowTent before the pool
    // runs empty.
    SeatRow(*tent)->Show();
  }
  AudioManager::PlayAllHelloVoice();
  AllCharacterIdle();
}

void Level5_Controller::PickTent(int index) {
  if (_tentList.empty() || index < 0) return;
  for (const auto& panel : _gameplayPanelList) panel->Hide();
  Delay(this, kBlinkDelay, [this, index] {
    const Ref<SceneObject> placeholder = _tentList[index];
    const Ref<Image> image = placeholder->GetComponent<Image>();
    Sequence blink(this);
    for (int fade = 0; fade < kBlinkFades; ++fade) {
      blink.Append(Fade(image, fade % 2 == 0 ? 0.0f : 1.0f, kBlinkFadeSeconds));
    }
    blink.Call([this, index, placeholder] {
      // The placeholder may be gone after the blink; no panel opens then.
      if (placeholder) ShowGameplayPanel(index);
    });
  });
}

void Level5_Controller::ShowGameplayPanel(int index) {
  if (index < 0 || index >= std::ssize(_gameplayPanelList)) return;
  const Ref<SceneObject> panel = _gameplayPanelList[index];
  // A panel already open is left alone, and so is the banner state.
  if (!panel || panel->IsActive()) return;
  panel->Show();
  if (index == kBannerTent) {
    GameManager::Ins->CallBannerAds();
  } else {
    GameManager::Ins->HideBannerAds();
  }
}

void Level5_Controller::ShowTent(int tentIndex, int idSkin) {
  GameManager::Ins->HideBannerAds();
  if (tentIndex < 0 || tentIndex >= std::ssize(_tentList)) return;
  const TentSO::Tent& look = _tentScriptableObject->Find(tentIndex);
  // Both checks come before anything is changed, so a bad index or skin leaves the panel open and
  // the placeholder as it was; only the banner is already hidden.
  if (idSkin < 0 || idSkin >= std::ssize(look.closeTentSpriteList)) return;

  const Ref<SceneObject> placeholder = _tentList[tentIndex];
  // Directly above the placeholder: its x, with the height of _spawnPos, so the drop only has to
  // change y.
  const Vec3 start{placeholder->transform().Position().x, _spawnPos->transform().Position().y, 0};
  _gameplayPanelList[tentIndex]->Hide();
  Fade(placeholder->GetComponent<Image>(), 0, kPlaceholderFadeSeconds);

  const Ref<SceneObject> built = Instantiate(look.tentTemplate, placeholder, start);
  BuiltTentField(tentIndex) = built;
  // Stays hidden until all tents stand, when PickRandomTent shows the rows together.
  SeatRow(*built)->Hide();
  const Ref<Tent> tent = built->GetComponent<Tent>();
  tent->SetId(tentIndex);
  tent->SetSkinId(idSkin);
  // Room for two, one and two friends, five seats in all.
  tent->SetMaxCharacter(tentIndex == kSingleSeatTent ? 1 : 2);
  TentLook(*built, tentIndex)->SetSprite(look.closeTentSpriteList[idSkin]);

  MoveY(built, placeholder->transform().Position().y, kDropSeconds).OnComplete(this, [this, built] {
    AudioManager::PlayLV5_DropTent();
    if (const Ref<ClipAnimation> landing = built->GetComponent<ClipAnimation>()) landing->Play();
    // The next pick waits for the landing, so two tents are not under way at once.
    Delay(this, kNextPickDelay, [this] { PickRandomTent(); });
  });
}

void Level5_Controller::AllCharacterIdle() {
  for (const Ref<Character>& friendRef : _characterList) {
    Character& character = *friendRef;
    // Touch stays off during the greeting, and settle gives it back together with the idle
    // animation.
    character.AllowDrag(false);
    const auto greeting = std::ranges::find_if(Greetings(), [&](const Greeting& candidate) {
      return character.CharacterName() == candidate.name;
    });
    // Captures the reference by value, since it runs long after this loop has moved on.
    const auto settle = [friendRef] {
      friendRef->SetCharacterAnimation(Anim::IDLE, true);
      friendRef->AllowDrag(true);
    };
    if (greeting == Greetings().end()) {
      character.SetCharacterAnimation(Anim::LAUGH, true);
      // This laugh loops, so a 2 s delay ends it; the greetings below play once and pass settle as
      // their callback.
      Delay(friendRef, kLaughSeconds, settle);
      continue;
    }
    const auto& animations = greeting->animations;
    const int r = Random::Range(0, static_cast<int>(animations.size()));
    character.SetCharacterAnimation(animations[r], false, false, settle);
  }
}

// An index other than 0 or 1 lands on the third tent, so callers check the range first.
Ref<SceneObject>& Level5_Controller::BuiltTentField(int tentIndex) {
  return tentIndex == 0 ? _firstTent : tentIndex == 1 ? _secondTent : _thirdTent;
}

const Ref<SceneObject>& Level5_Controller::BuiltTentField(int tentIndex) const {
  return tentIndex == 0 ? _firstTent : tentIndex == 1 ? _secondTent : _thirdTent;
}

}  // namespace Level5
