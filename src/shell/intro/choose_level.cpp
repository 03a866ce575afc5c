/*
 * Drives one tile of the level select. Awake checks the tile against the level catalog, and a
 * click then either raises the intro manager's event or shows a coming-soon note for a while.
 * Meanwhile the tile's character idles: SetIdleAnim waits, PerformAct plays the tile's act, and
 * its callback starts the next round until choosing ends.
 */
#include "shell/intro/choose_level.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "shell/audio/audio_manager.h"
#include "shell/character_animations.h"
#include "shell/character_names.h"
#include "shell/gameplay/level_catalog.h"
#include "shell/intro/intro_manager.h"
#include "shell/save/user_data.h"

namespace {

using Animations = CharacterSpineAnimations;

constexpr float kComingSoonSeconds = 2;
constexpr float kMinIdleSeconds = 3, kMaxIdleSeconds = 6;

// Keyed by id, the level's number less one, so the hammer act under 4 belongs to level 5.
const std::map<int, MenuActor::Act> kActsByLevelId = {
    {0, {Animations::SKIS_UP, Animations::SKIS_UP}},
    {1, {Animations::WAVING, Animations::WAVING}},
    {2, {Animations::SPECIAL}},
    {3, {Animations::IDLE_LAUGH}},
    {4, {Animations::HAMMER_STRIKE, Animations::HAMMER_STRIKE}},
    {5, {Animations::POSE_1}},
};

bool IsChoosing() { return IntroManager::Ins && IntroManager::Ins->AllowChooseLevel(); }

bool IsTobrik(std::string_view name) {
  // Applied to the object's name only, so "Tobrik" matches and "Tobrik2" does not. The unsigned
  // parameter matters, as toupper is undefined for negative characters.
  const auto capital = [](unsigned char letter) { return std::toupper(letter); };
  return std::ranges::equal(name, std::string_view(CharacterNames::TOBRIK), {}, capital);
}

}  // namespace

void ChooseLevel::Describe(Fields& fields) {
  fields.Required("_levelId", _levelId);
  fields.Optional("_characterSpineControl", _characterSpineControl);
  fields.Required("_isExist", _isExist);
  fields.Required("_comingSoon", _comingSoon);
}

void ChooseLevel::Awake() {
  // The catalog has the last word, so a tile can never lead to a level that is not built.
  if (IsPlayable()) {
    const auto catalog = LoadSettings<LevelCatalog>(LevelCatalog::kResourceName);
    if (!catalog) Log::Error("There are no settings '{}'", LevelCatalog::kResourceName);
    // A missing catalog counts as an unbuilt level, so the tile falls back to the coming-soon
    // note.
    _isExist = catalog && catalog->Find(_levelId);
  }
  _comingSoon->Hide();
  _levelButton = object().GetOrAddComponent<Button>();
  _levelButton->onClick.Add(this, &ChooseLevel::OnClickChooseLevel);
  if (_characterSpineControl) _characterSpineControl->InitValue();
}

bool ChooseLevel::IsPlayable() const { return _isExist && _levelId >= 0 && _levelId < kLevelCount; }

void ChooseLevel::OnClickChooseLevel() {
  if (IsPlayable()) {
    IntroManager::onClickChooseLevel.Raise(object());
  } else {
    ShowComingSoonPop();
  }
}

void ChooseLevel::ShowComingSoonPop() {
  // Taps while the note is up are ignored, or the first tap's timer would hide a later note early.
  if (_isExist || _isShowComingSoonPop) return;
  AudioManager::PlayButtonSFX();
  _comingSoon->Show();
  _isShowComingSoonPop = true;
  Delay(this, kComingSoonSeconds, [this] {
    _comingSoon->Hide();
    _isShowComingSoonPop = false;
  });
}

void ChooseLevel::SetIdleAnim() {
  if (!_characterSpineControl || !IsChoosing()) return;
  SetCharacterAnimation(Animations::IDLE, true);
  Delay(this, Random::Range(kMinIdleSeconds, kMaxIdleSeconds), [this] { PerformAct(); });
}

void ChooseLevel::PerformAct() {
  const auto act = kActsByLevelId.find(_levelId);
  // Choosing may have ended during the wait of 3 to 6 seconds, so it is tested again. A tile
  // without an act just stays idle.
  if (!IsChoosing() || act == kActsByLevelId.end()) return;
  Perform(act->second, [this] {
    // Needed although SetIdleAnim sets the same animation, because that returns early once
    // choosing has ended.
    SetCharacterAnimation(Animations::IDLE, true);
    SetIdleAnim();
  });
}

void ChooseLevel::SetClickAnim() {
  // The intro manager must stop allowing a choice before this is called, or nothing happens.
  if (IsChoosing() || !_characterSpineControl) return;
  if (IsTobrik(_characterSpineControl->object().Name())) AudioManager::PlayTobrikHowlingVoice();
  SetCharacterAnimation(Animations::SPECIAL, true);
}
