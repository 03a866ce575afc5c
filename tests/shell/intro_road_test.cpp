#include <fstream>
#include <ranges>

#include "engine/data/scenes.h"
#include "engine/io/temporary_folder.h"
#include "services/ads/ads_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/gameplay/game_manager.h"
#include "shell/online/remote_config_manager.h"
#include "shell/save/binary_data_manager.h"
#include "shell/save/local_data.h"
#include "shell/save/local_data_manager.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::Not;

class IntroRoad : public GameTest {
 protected:
  // `path` is a name, or names from outer to inner joined by "/".
  static Ref<SceneObject> Find(std::string_view path) {
    Ref<SceneObject> found;
    for (const auto name : std::views::split(path, '/')) {
      const std::string_view part(name.begin(), name.end());
      if (found) {
        found = found->FindInside(part);
      } else {
        for (const auto& root : World::Get().Roots()) {
          if ((found = root->FindInside(part))) break;
        }
      }
      if (!found) return nullptr;
    }
    return found;
  }
  static bool IsShown(std::string_view path) {
    const auto found = Find(path);
    return found && found->IsActiveInHierarchy();
  }
  static bool IsPlaying(std::string_view sound) {
    const auto& sounds = AudioManager::Instance->sounds;
    const auto found = std::ranges::find(sounds, sound, &Sound::name);
    return found != sounds.end() && found->source->IsPlaying();
  }
  static bool IsCurtainUp() { return IsShown("LoadingCurtain/Panel"); }
  static int SavedChosenLevel() {
    return BinaryDataManager<LocalData>::LoadData().Unpack()._chosenLevel;
  }
  std::vector<std::string> Events() { return game().Outside().standIns.analytics->EventNames(); }

  bool Await(std::string_view name, float atMost) {
    return player().WaitUntil([name] { return IsShown(name); }, atMost);
  }
  bool AwaitClear(float atMost = 2) {
    return player().WaitUntil([] { return !IsShown("BlackScreen"); }, atMost);
  }

  // From launch, skipping the ride.
  void OpenLevelSelect() {
    game().Launch();
    ASSERT_TRUE(Await("Ride", 20) && AwaitClear());
    ASSERT_TRUE(player().TapOn(Named("SkipButton")));
    ASSERT_TRUE(Await("Title", 2) && AwaitClear());
    ASSERT_TRUE(player().TapOn(Named("PlayButton")));
    ASSERT_TRUE(Await("LevelSelect", 2) && AwaitClear());
  }

  void ChooseAndPlay(const std::string& tile) {
    ASSERT_TRUE(player().TapOn(Named(tile)));
    ASSERT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() == "Gameplay"; }, 5));
  }

  void WinAndReturn() {
    GameManager::Ins->WinningState();
    ASSERT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() == "Intro"; }, 5));
  }
  void AwaitUncovered() {
    ASSERT_TRUE(player().WaitUntil([] { return !IsCurtainUp(); }, 3));
  }
};

TEST_F(IntroRoad, FirstLaunchPlaysTheVideoTheWholeRideTheTitleAndOpensTheLevelSelect) {
  game().Launch();
  ASSERT_TRUE(Await("Video", 1));
  ASSERT_TRUE(Await("Ride", 20));
  EXPECT_FALSE(IsShown("Video"));
  EXPECT_TRUE(IsPlaying("Intro"));
  EXPECT_TRUE(IsPlaying("BusSound"));

  // A fade of 0.4 s in, 8 s of scenery and 4 s of the bus driving off, then 0.6 s to black.
  Wait(12.3f);
  EXPECT_FALSE(IsShown("Title"));
  ASSERT_TRUE(Await("Title", 1));
  EXPECT_FALSE(IsShown("Ride"));
  EXPECT_FALSE(IsPlaying("BusSound"));
  EXPECT_TRUE(IsPlaying("Intro")) << "the ride's music goes on under the title";
  ASSERT_TRUE(AwaitClear());

  ASSERT_TRUE(player().TapOn(Named("PlayButton")));
  Wait(0.45f);
  EXPECT_TRUE(IsShown("LevelSelect"));
  EXPECT_FALSE(IsShown("Title"));
  EXPECT_FALSE(IsPlaying("Intro"));
  ASSERT_TRUE(AwaitClear(0.5f));
  EXPECT_TRUE(IsPlaying("MainMenu"));
}

TEST_F(IntroRoad, ASkippedRideOpensTheTitleOnceAndTheHomeButtonLeadsBackToIt) {
  game().Launch();
  ASSERT_TRUE(Await("Ride", 20));
  Wait(1);
  ASSERT_TRUE(player().TapOn(Named("SkipButton")));
  ASSERT_TRUE(Await("Title", 1));
  EXPECT_FALSE(IsPlaying("BusSound"));
  ASSERT_TRUE(AwaitClear());
  // The ride goes on underneath; its end must not fade through again.
  EXPECT_FALSE(player().WaitUntil([] { return IsShown("BlackScreen"); }, 13));

  ASSERT_TRUE(player().TapOn(Named("PlayButton")));
  ASSERT_TRUE(AwaitClear(1));
  ASSERT_TRUE(player().TapOn(Named("HomeButton")));
  ASSERT_TRUE(Await("Title", 0.5f));
  ASSERT_TRUE(AwaitClear(0.5f));
  EXPECT_TRUE(IsPlaying("Intro"));
  ASSERT_TRUE(player().TapOn(Named("PlayButton"))) << "the title takes taps again";
  ASSERT_TRUE(AwaitClear(1));
  EXPECT_FALSE(IsShown("Title"));
}

TEST_F(IntroRoad, ATileStoresTheLevelAndOneSecondLaterLoadsItBehindTheCurtain) {
  ASSERT_NO_FATAL_FAILURE(OpenLevelSelect());
  ASSERT_TRUE(player().TapOn(Named("Tile3")));
  EXPECT_EQ(SavedChosenLevel(), 3);
  // A second tap, while the first choice runs, chooses nothing.
  player().Tap(PositionOf(Named("Tile1")));
  EXPECT_EQ(SavedChosenLevel(), 3);

  Wait(0.9f);
  EXPECT_FALSE(IsCurtainUp());
  EXPECT_EQ(Scenes::ActiveName(), "Intro");
  ASSERT_TRUE(player().WaitUntil(IsCurtainUp, 0.2f));
  ASSERT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() == "Gameplay"; }, 2));
  EXPECT_TRUE(IsCurtainUp());
  EXPECT_THAT(Events(), Contains("play_level_3"));
  ASSERT_NO_FATAL_FAILURE(AwaitUncovered());
}

TEST_F(IntroRoad, ATileOfALevelThatIsNotBuiltShowsComingSoonForTwoSeconds) {
  const TemporaryFolder overlay;
  std::filesystem::create_directories(overlay.Path() / "settings");
  std::ofstream(overlay.Path() / "settings/levels.yaml")
      << "templates: [~, levels/level2/level2, ~, ~, ~, ~, ~, ~]\n";
  Restart({.assetOverlay = overlay.Path()});
  ASSERT_NO_FATAL_FAILURE(OpenLevelSelect());

  ASSERT_TRUE(player().TapOn(Named("Tile1")));
  EXPECT_TRUE(IsShown("Tile1/ComingSoon"));
  Wait(1.5f);
  player().Tap(PositionOf(Named("Tile1")));
  Wait(0.6f);
  EXPECT_FALSE(IsShown("Tile1/ComingSoon")) << "a tap while it shows does not keep it up";
  Wait(2);
  EXPECT_EQ(Scenes::ActiveName(), "Intro");
  EXPECT_EQ(LocalDataManager::Instance().userData._chosenLevel, 0);
}

TEST_F(IntroRoad, AfterALevelItOpensOnTheLevelSelectWhereTheRowWasAndAsksForAnAdvertIfAllowed) {
  ASSERT_NO_FATAL_FAILURE(OpenLevelSelect());
  const Ref<RectTransform> row = Named<RectTransform>("Row");
  player().Drag({6, -1}, {-6, -1});
  Wait(4);  // until it has coasted to a stop
  const float scrolled = row->AnchoredPosition().x;
  ASSERT_LT(scrolled, -100);
  std::string tile;
  for (int level = 8; level >= 1; --level) {
    if (Playtest::TouchPoint(Named("Tile" + std::to_string(level))))
      tile = "Tile" + std::to_string(level);
  }
  ASSERT_FALSE(tile.empty());
  ASSERT_NO_FATAL_FAILURE(ChooseAndPlay(tile));
  ASSERT_TRUE(player().WaitUntil([] { return ORU::Ads::AdsManager::Instance().HasInters(); }, 30));

  // The remote document forbids it.
  RemoteConfigManager::Instance->isBlockRequest_Server = true;
  ASSERT_NO_FATAL_FAILURE(WinAndReturn());
  Step();
  EXPECT_TRUE(IsShown("LevelSelect"));
  EXPECT_FALSE(IsShown("Title"));
  EXPECT_FALSE(IsShown("Video"));
  EXPECT_EQ(Named<RectTransform>("Row")->AnchoredPosition().x, scrolled);
  EXPECT_THAT(Events(), Not(Contains("mainmenu_back_show_ads_inter")));
  EXPECT_TRUE(IsPlaying("MainMenu"));

  RemoteConfigManager::Instance->isBlockRequest_Server = false;
  ASSERT_NO_FATAL_FAILURE(AwaitUncovered());
  ASSERT_NO_FATAL_FAILURE(ChooseAndPlay(tile));
  ASSERT_TRUE(player().WaitUntil([] { return ORU::Ads::AdsManager::Instance().HasInters(); }, 30));
  ASSERT_NO_FATAL_FAILURE(WinAndReturn());
  Step();
  EXPECT_THAT(Events(), Contains("mainmenu_back_show_ads_inter"));
  EXPECT_TRUE(player().WaitUntil([] { return SceneObject::Find("LocalAdCard") != nullptr; }, 5))
      << "the interstitial comes up";
}

}  // namespace
