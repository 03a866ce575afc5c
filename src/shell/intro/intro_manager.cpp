/*
 * Moves the intro scene between video, bus ride, title and level select by showing and hiding
 * panels, mostly while one shared overlay is black. Awake sets up the panels and listeners, and
 * Start then picks the way in: the level select after a level, the intro otherwise. The end of the
 * video arrives through onLoadIntro and leads by way of the ride to the title. Choosing a tile
 * stores the row's position in GameConfigs and the level in the save before the gameplay scene
 * loads, and the next visit reads the position back.
 */
#include "shell/intro/intro_manager.h"

#include <algorithm>

#include "engine/ui/scroll_rect.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/ga_manager_old.h"
#include "shell/audio/audio_manager.h"
#include "shell/intro/choose_level.h"
#include "shell/intro/game_configs.h"
#include "shell/intro/menu_ambience.h"
#include "shell/online/remote_config_manager.h"
#include "shell/save/local_data_manager.h"
#include "shell/scene_names.h"
#include "toolkit/common/load_scene_manager.h"

using ORU::Ads::AdsManager;

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kTitleFadeSeconds = 0.6f;
constexpr float kRideSeconds = 8;
constexpr float kDriveOffSeconds = 4;
// How much further the scenery travels than the bus then drives.
constexpr float kSceneryToBusDistance = 1.5f;
// Leaves the tapped tile's animation time to be seen before the scene changes.
constexpr float kChoiceSeconds = 1;

}  // namespace

void IntroManager::Describe(Fields& fields) {
  fields.Required("_introVideoPanel", _introVideoPanel);
  fields.Required("_introPanel", _introPanel);
  fields.Required("_menuPanel", _menuPanel);
  fields.Required("_mainmenuPanel", _mainmenuPanel);
  fields.Required("_blackScreenPanel", _blackScreenPanel);
  fields.Required("_playButton", _playButton);
  fields.Required("_introBackgroundContainer", _introBackgroundContainer);
  fields.Required("_introBusContainer", _introBusContainer);
  fields.Required("_skipButton", _skipButton);
  fields.Required("_stopPos", _stopPos);
  fields.Required("_starTotalNumber", _starTotalNumber);
  fields.Action("BackToMenuScreen", [this] { BackToMenuScreen(); });
}

void IntroManager::Awake() {
  Ins = this;
  // Clears tweens that outlived the scene before, such as the bird loop, which has no owner to end
  // it. It has to come before this scene starts tweens of its own, or they would go too.
  Tweens::KillAll();
  onClickChooseLevel.Add(this, &IntroManager::ClickChooseLevel);
  onLoadIntro.Add(this, &IntroManager::RunIntro);
  _skipButton->onClick.Add(this, &IntroManager::ShowMenuPanel);
  _playButton->onClick.Add(this, &IntroManager::ShowMainMenuPanel);
  _introVideo = _introVideoPanel->GetComponent<VideoPlayer>();

  _introVideoPanel->Hide();
  _introPanel->Hide();
  _mainmenuPanel->Hide();
  _blackScreenPanel->object().Hide();
  ShowStarTotal();
  _isLoadedGameplay = GameConfigs::Get().isLoadedGameplay;
  _blackScreenPanel->SetAlpha(0);
  AddedDefaultItems();
}

// Brings the saved total into the range from 0 to kMaxStars before showing it. The exchange hands
// back the old value, so the save is written only when clamping changed something: a stored -3
// becomes 0 and is saved, while a total in range costs no write.
void IntroManager::ShowStarTotal() {
  LocalDataManager& data = LocalDataManager::Instance();
  const int total = std::clamp(data.userData._starTotal, 0, kMaxStars);
  _starTotalNumber->SetText(std::to_string(total));
  if (std::exchange(data.userData._starTotal, total) != total) data.SaveLocalData();
}

void IntroManager::AddedDefaultItems() {
  LocalDataManager& data = LocalDataManager::Instance();
  // Any entry at all counts as set up, so a player's unlocks are not overwritten.
  if (!data.userData.unlockedAllLevelItems.empty()) return;
  data.userData.unlockedAllLevelItems = UserData::DefaultUnlocks();
  data.SaveLocalData();
}

void IntroManager::Start() {
  if (_isLoadedGameplay) {
    ReturnFromLevel();
  } else if (_introVideo->IsPlaying()) {
    RunIntro();
  } else {
    _introVideoPanel->Show();
  }
}

void IntroManager::ReturnFromLevel() {
  if (RemoteConfigManager::MayShowInterstitial()) CallInterAds("mainmenu_back");
  OpenLevelSelect();
  // Zero is the default and stands for no stored position, so only a negative x is put back; the
  // row keeps its present y.
  if (const float x = GameConfigs::Get().levelRowX; x < 0) {
    LevelRow().SetAnchoredPosition({x, LevelRow().AnchoredPosition().y});
  }
  AudioManager::StopGameplayBGM();
  AudioManager::PlayMainMenuBGM();
}

void IntroManager::RunIntro() {
  const float stopX = PositionOf(_stopPos).x;
  // With a stop at x -1200 the bus leaves for x 800: -1200 / 1.5 is -800, and the sign is dropped
  // so that the bus heads the other way from the scenery.
  const float exitX = glm::abs(stopX / kSceneryToBusDistance);
  FadeToBlack(kFadeSeconds)
      .Call([this] {
        _introVideoPanel->Hide();
        _introPanel->Show();
        AudioManager::PlayIntroBGM();
        AudioManager::PlayBusSound();
        // This fade runs beside the sequence instead of in it, so the scenery already moves while
        // the black clears. The overlay is hidden at the end because it blocks input even when
        // transparent, and the skip button must be reachable during the ride.
        Fade(_blackScreenPanel, 0, kFadeSeconds).OnComplete(this, [this] {
          _blackScreenPanel->object().Hide();
        });
      })
      .Append(MoveX(_introBackgroundContainer, stopX, kRideSeconds).SetEase(Ease::Flash))
      .Append(MoveX(_introBusContainer, exitX, kDriveOffSeconds).SetEase(Ease::Flash))
      .Call([this] {
        // Skipping does not stop this sequence, which still runs to its end. The flag keeps it
        // from opening the title a second time, perhaps over the level select.
        if (!_pressedSkipButton) ShowMenuPanel();
      });
}

// Reached from the skip button or from the end of the ride, whichever comes first.
void IntroManager::ShowMenuPanel() {
  HideBannerAds();
  _pressedSkipButton = true;
  AudioManager::StopBusSound();
  FadeThrough(kTitleFadeSeconds, [this] {
    Log::Info("Title menu");
    _introPanel->Hide();
    _introVideoPanel->Hide();
    _menuPanel->Show();
    _mainmenuPanel->Hide();
  });
}

// All sound stops while the screen is black, and the menu music starts only after it has cleared.
void IntroManager::ShowMainMenuPanel() {
  const auto change = [this] {
    AudioManager::Instance->StopAll();
    _introPanel->Hide();
    _introVideoPanel->Hide();
    _menuPanel->Hide();
    OpenLevelSelect();
  };
  FadeThrough(kFadeSeconds, change, AudioManager::PlayMainMenuBGM);
}

// The level select is left showing, since the title is drawn over it.
void IntroManager::BackToMenuScreen() {
  AudioManager::PlayButtonSFX();
  const auto change = [this] {
    AudioManager::Instance->StopAll();
    _menuPanel->Show();
  };
  FadeThrough(kFadeSeconds, change, AudioManager::PlayIntroBGM);
}

void IntroManager::OpenLevelSelect() {
  Log::Info("Level select");
  _mainmenuPanel->Show();
  // The ambience loops renew themselves, so starting them on each visit would lay a second set
  // over the first. The exchange gives false just once in this component's life.
  if (!std::exchange(_wasInMainMenu, true)) StartMenuAmbience();
}

void IntroManager::ClickChooseLevel(Ref<SceneObject> tileObject) {
  const Ref<ChooseLevel> tile = tileObject->GetComponent<ChooseLevel>();
  if (!_allowChooseLevel || !tile->IsPlayable()) return;

  AudioManager::PlayButtonSFX();
  _blackScreenPanel->object().Show();  // clear at this point; it only blocks input
  HideBannerAds();
  // Further taps are refused from here on, through the wait and until the scene changes.
  _allowChooseLevel = false;
  tile->SetClickAnim();

  // This component goes with its scene, so the position has to be stored outside it, and before
  // the load.
  GameConfigs::Get() = {.isLoadedGameplay = true, .levelRowX = LevelRow().AnchoredPosition().x};
  // The saved number is one above the tile's id: id 4 is saved as 5.
  LocalDataManager::Instance().userData._chosenLevel = tile->LevelId() + 1;
  LocalDataManager::Instance().SaveLocalData();
  Delay(this, kChoiceSeconds, [this] { LoadGameplayScene(); });
}

// Alpha is cleared before the overlay is shown, so that black left from an earlier fade does not
// flash up. The sequence is returned open for the caller to append to.
Sequence IntroManager::FadeToBlack(float seconds) {
  _blackScreenPanel->SetAlpha(0);
  _blackScreenPanel->object().Show();
  return Sequence(this).Append(Fade(_blackScreenPanel, 1, seconds));
}

// With 0.4 seconds, `change` runs at 0.4 and `afterwards` at 0.8. Input returns only then, so a
// second tap cannot start another change in between.
void IntroManager::FadeThrough(float seconds, Callback change, Callback afterwards) {
  FadeToBlack(seconds)
      .Call(std::move(change))
      .Append(Fade(_blackScreenPanel, 0, seconds))
      .Call([this, afterwards = std::move(afterwards)] {
        CallIfSet(afterwards);
        _blackScreenPanel->object().Hide();
      });
}

RectTransform& IntroManager::LevelRow() const {
  return _mainmenuPanel->Child(0)->GetComponent<ScrollRect>()->Content();
}

void IntroManager::LoadGameplayScene() {
  ORU::Common::LoadSceneManager::LoadScene(SceneNames::kGameplay);
}

void IntroManager::CallBannerAds() { AdsManager::Instance().ShowBanner(); }

void IntroManager::HideBannerAds() { AdsManager::Instance().HideBanner(); }

void IntroManager::CallInterAds(const std::string& where) {
  GAManagerOld::Instance().TrackInterstitialAdShown(where);
  AdsManager::Instance().ShowInterstitial("");
}
