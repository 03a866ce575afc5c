/*
 * Runs a gameplay scene from the chosen level's start to the return to the intro scene. Start
 * switches the music and spawns the level's template, and FixedUpdate keeps the star counter in
 * step with the saved total. WinningState celebrates and then leaves after a delay. Each way out
 * goes through LoadMainMenuScene, whose flag lets only the first call load the scene.
 */
#include "shell/gameplay/game_manager.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/ga_manager_old.h"
#include "shell/audio/audio_manager.h"
#include "shell/online/remote_config_manager.h"
#include "shell/save/local_data_manager.h"
#include "shell/scene_names.h"
#include "toolkit/common/load_scene_manager.h"

using ORU::Ads::AdsManager;

namespace {

constexpr Color kChangedColor{1, 0, 0.1f, 1};
const Vec3 kPunch{15, 0, 0};
constexpr float kPunchSeconds = 0.2f;
constexpr int kPunchVibrato = 5;

constexpr float kFlashSeconds = 0.2f;
constexpr float kCelebrationSeconds = 2;

int ChosenLevel() { return LocalDataManager::Instance().userData._chosenLevel; }

// Levels 3, 4 and 5 start with the banner hidden.
bool StartsWithBanner(int level) { return level != 3 && level != 4 && level != 5; }

}  // namespace

void GameManager::Describe(Fields& fields) {
  fields.Required("_levels", _levels);
  fields.Required("_starTotalNumber", _starTotalNumber);
  fields.Required("_gameplayPanel", _gameplayPanel);
  fields.Required("_blockElementPanel", _blockElementPanel);
  fields.Required("_whitePanel", _whitePanel);
  fields.Optional("_level2WinningPanel", _level2WinningPanel);
  fields.Optional("_level4WinningPanel", _level4WinningPanel);
  fields.Required("_starPoint", _starPoint);
  fields.Required("_counterStar", _counterStar);
  fields.Required("_confettiEffectContainer", _confettiEffectContainer);
  fields.Action("LoadMainMenuScene", [this] { LoadMainMenuScene(); });
}

void GameManager::Awake() {
  Ins = this;
  // The color and resting place are recorded before any punch can change them, as NotEnoughStar
  // returns the counter to both.
  _defaultColor = _starPoint->GetColor();
  _defaultPos = transform().Position();
  _starPointRest = _starPoint->rect().AnchoredPosition();
}

void GameManager::Start() {
  // The audio manager outlives the menu scene, so its music would otherwise run on under the
  // level's.
  AudioManager::StopMainMenuBGM();
  AudioManager::PlayGameplayBGM();
  SpawnLevel();
  _blockElementPanel->Hide();
}

void GameManager::SpawnLevel() {
  const int level = ChosenLevel();
  // Level numbers start at 1 and catalog ids at 0, so level 3 looks up id 2. A level below 1, or
  // one without a template, leads back before any banner or analytics call.
  const Template* levelTemplate = level >= 1 ? _levels->Find(level - 1) : nullptr;
  if (!levelTemplate) return LoadMainMenuScene();

  if (StartsWithBanner(level)) {
    CallBannerAds();
  } else {
    HideBannerAds();
  }
  Instantiate(*levelTemplate, _gameplayPanel, PositionOf(_gameplayPanel));
  GAManagerOld::Instance().TrackLevelStarted(level);
}

void GameManager::FixedUpdate() {
  LocalDataManager& data = LocalDataManager::Instance();
  int& total = data.userData._starTotal;
  const bool wasTooHigh = total > kMaxStars;
  // Corrects the saved data itself through the reference. A total above the limit is also saved,
  // once, because the next step finds it in range. A negative one becomes 0 in memory and waits
  // for some other save.
  total = std::clamp(total, 0, kMaxStars);
  _starTotalNumber->SetText(std::to_string(total));
  if (wasTooHigh) data.SaveLocalData();
}

void GameManager::NotEnoughStar() {
  if (!_starPoint->object().IsActiveInHierarchy()) return;
  // Ends a punch still under way, so that two never move the counter together.
  Tweens::Kill(_starPoint->transform());
  // A punch that was cut short has left the counter displaced.
  _starPoint->rect().SetAnchoredPosition(_starPointRest);
  _starPoint->SetColor(kChangedColor);
  PunchPosition(_starPoint, _defaultPos + kPunch, kPunchSeconds, kPunchVibrato)
      .OnComplete(this, [this] { _starPoint->SetColor(_defaultColor); });
}

void GameManager::WinningState() {
  const int level = ChosenLevel();
  // Any other level number gets no celebration and stays in the scene.
  if (level < 1 || level > kLevelCount) return;
  if (level == 2) return CelebrateWithPanel(_level2WinningPanel);
  if (level == 4) return CelebrateWithPanel(_level4WinningPanel);
  PlayConfetti();
  Delay(this, kCelebrationSeconds, [this] { LoadMainMenuScene(); });
}

// The white panel shows at once, the sounds, confetti and winning panel follow after 0.2 seconds,
// and the scene is left at 2.2 seconds.
void GameManager::CelebrateWithPanel(const std::optional<Template>& panel) {
  _whitePanel->Show();
  Sequence(this)
      .Wait(kFlashSeconds)
      .Call([this, panel] {
        AudioManager::PlayWinningSound();
        PlayConfetti();
        // The panel is optional in the scene's data, and without one the rest of the celebration
        // still plays. The lambda holds its own copy, as it runs after this method has returned.
        if (panel) Instantiate(*panel, _whitePanel);
        AudioManager::PlayMainmenu_Voice3();
      })
      .Wait(kCelebrationSeconds)
      .Call([this] { LoadMainMenuScene(); });
}

void GameManager::PlayConfetti() {
  for (const auto& child : _confettiEffectContainer->Children()) {
    // Each direct child of the container must carry a particle system.
    child->GetComponent<ParticleSystem>()->Play();
  }
}

void GameManager::LoadMainMenuScene() {
  // The back button and the end of a celebration can come together.
  if (std::exchange(_isLeaving, true)) return;
  HideBannerAds();
  ORU::Common::LoadSceneManager::LoadScene(SceneNames::kIntro);
}

void GameManager::CallBannerAds() { AdsManager::Instance().ShowBanner(); }

void GameManager::HideBannerAds() { AdsManager::Instance().HideBanner(); }

void GameManager::CallInterAds(const std::string& where) {
  GAManagerOld::Instance().TrackInterstitialAdShown(where);
  if (RemoteConfigManager::MayShowInterstitial()) AdsManager::Instance().ShowInterstitial("");
}
