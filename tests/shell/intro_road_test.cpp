/*
 * Walks from launch through video, ride, title and level select into a level and back, checking
 * what is shown, heard, logged and saved. Screens within Intro change behind BlackScreen, while
 * scenes change behind the curtain, so the helpers wait for a screen to appear and its cover to
 * clear before they tap. Starts and the watch lambda sample the state once a frame and turn it
 * into start times and animation names. The chosen level and star total are also read back from
 * the save file.
 */
#include <fstream>

#include "engine/data/scenes.h"
#include "engine/io/temporary_folder.h"
#include "services/ads/ads_manager.h"
#include "shell/gameplay/game_manager.h"
#include "shell/online/remote_config_manager.h"
#include "shell/save/binary_data_manager.h"
#include "shell/save/local_data.h"
#include "shell/save/local_data_manager.h"
#include "support/game_test.h"
#include "support/shell_probes.h"
#include "toolkit/animation/animation_spine_controller.h"

namespace {

using ShellProbes::IsCurtainUp;
using ShellProbes::IsShown;
using ShellProbes::IsSoundPlaying;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

class IntroRoad : public GameTest {
 protected:
  static int SavedChosenLevel() {
    return BinaryDataManager<LocalData>::LoadData().Unpack()._chosenLevel;
  }
  std::vector<std::string> Events() { return game().Outside().standIns.analytics->EventNames(); }

  bool Await(std::string_view name, float atMost) {
    // Gives false when the screen has not appeared within `atMost` seconds, so callers wrap it in
    // an ASSERT to stop there.
    return player().WaitUntil([name] { return IsShown(name); }, atMost);
  }
  bool AwaitClear(float atMost = 2) {
    return player().WaitUntil([] { return !IsShown("BlackScreen"); }, atMost);
  }

  // From launch, skipping the ride.
  void OpenLevelSelect() {
    game().Launch();
    // BlackScreen has to be gone as well as the ride shown before the button is tapped; the two
    // steps below wait in the same way.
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
  // The times at which any of the sounds began, over `seconds` of frames.
  std::vector<double> Starts(const std::vector<std::string>& names, float seconds) {
    std::vector<double> starts;
    // Begins as all false, so a sound already playing in the first frame counts as a start.
    std::vector<bool> wasPlaying(names.size());
    // Measured in unscaled time, so the loop ends even when the game's time scale is 0.
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
      Step();
      for (std::size_t i = 0; i < names.size(); ++i) {
        const bool playing = IsSoundPlaying(names[i]);
        // Counts only the change from silent to playing: frames of no, yes, yes, no, yes give two
        // starts. A sound that restarts without a silent frame between would count once.
        if (playing && !wasPlaying[i]) starts.push_back(Time::UnscaledNow());
        wasPlaying[i] = playing;
      }
    }
    return starts;
  }
  static std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> gaps;
    // Times 0, 4 and 9 give gaps 4 and 5. Fewer than two times give an empty list, which Each
    // accepts, so the callers also check how many starts there were.
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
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
  EXPECT_TRUE(IsSoundPlaying("Intro"));
  EXPECT_TRUE(IsSoundPlaying("BusSound"));

  // A fade of 0.4 s in, 8 s of scenery and 4 s of the bus driving off, then 0.6 s to black.
  Wait(12.3f);
  // At 12.3 s the 0.4 + 8 + 4 = 12.4 s of the ride are not over. With the 0.6 s fade the title is
  // due at about 13 s, within the second allowed next.
  EXPECT_FALSE(IsShown("Title"));
  ASSERT_TRUE(Await("Title", 1));
  EXPECT_FALSE(IsShown("Ride"));
  EXPECT_FALSE(IsSoundPlaying("BusSound"));
  EXPECT_TRUE(IsSoundPlaying("Intro")) << "the ride's music goes on under the title";
  ASSERT_TRUE(AwaitClear());

  ASSERT_TRUE(player().TapOn(Named("PlayButton")));
  // Long enough for the screens to have changed places, while BlackScreen may still be fading;
  // that is awaited below.
  Wait(0.45f);
  EXPECT_TRUE(IsShown("LevelSelect"));
  EXPECT_FALSE(IsShown("Title"));
  EXPECT_FALSE(IsSoundPlaying("Intro"));
  ASSERT_TRUE(AwaitClear(0.5f));
  EXPECT_TRUE(IsSoundPlaying("MainMenu"));
}

TEST_F(IntroRoad, ASkippedRideOpensTheTitleOnceAndTheHomeButtonLeadsBackToIt) {
  game().Launch();
  ASSERT_TRUE(Await("Ride", 20));
  Wait(1);
  ASSERT_TRUE(player().TapOn(Named("SkipButton")));
  ASSERT_TRUE(Await("Title", 1));
  EXPECT_FALSE(IsSoundPlaying("BusSound"));
  ASSERT_TRUE(AwaitClear());
  // The ride goes on underneath; its end must not fade through again.
  EXPECT_FALSE(player().WaitUntil([] { return IsShown("BlackScreen"); }, 13));

  ASSERT_TRUE(player().TapOn(Named("PlayButton")));
  ASSERT_TRUE(AwaitClear(1));
  ASSERT_TRUE(player().TapOn(Named("HomeButton")));
  ASSERT_TRUE(Await("Title", 0.5f));
  ASSERT_TRUE(AwaitClear(0.5f));
  EXPECT_TRUE(IsSoundPlaying("Intro"));
  ASSERT_TRUE(player().TapOn(Named("PlayButton"))) << "the title takes taps again";
  ASSERT_TRUE(AwaitClear(1));
  EXPECT_FALSE(IsShown("Title"));
}

TEST_F(IntroRoad, BirdsAndVoicesComeOneAtATimeAndOnlyTheBirdsFollowIntoALevel) {
  ASSERT_NO_FATAL_FAILURE(OpenLevelSelect());
  // A second visit to the level select must not start them twice.
  ASSERT_TRUE(player().TapOn(Named("HomeButton")));
  ASSERT_TRUE(Await("Title", 0.5f) && AwaitClear(0.5f));
  ASSERT_TRUE(player().TapOn(Named("PlayButton")));
  ASSERT_TRUE(AwaitClear(1));

  const std::vector<std::string> voices = {"Mainmenu_Voice0", "Mainmenu_Voice1", "Mainmenu_Voice2",
                                           "Mainmenu_Voice3", "Mainmenu_Voice4"};
  // Starts are noticed at frame ends only, so a measured gap may differ from the true one by up to
  // a frame either way.
  const float frame = Playtest::HeadlessGame::kFrameSeconds;
  const auto birds = Starts({"Mainmenu_BirdSFX"}, 60);
  // With gaps of at most 6 s, 60 s hold about ten starts; nine leaves room for the wait before the
  // first.
  EXPECT_GE(birds.size(), 9u);
  EXPECT_THAT(Gaps(birds), Each(AllOf(Ge(3 - frame), Le(6 + frame))));
  const auto spoken = Starts(voices, 60);
  EXPECT_GE(spoken.size(), 7u);
  // Starts puts all five voices in one list, so a gap below 4 s between two different voices fails
  // too. A second set of voices running beside the first would show up here.
  EXPECT_THAT(Gaps(spoken), Each(AllOf(Ge(4 - frame), Le(7 + frame))));

  ASSERT_NO_FATAL_FAILURE(ChooseAndPlay("Tile1"));
  // The longest gap between birds is 6 s, so 7 s must contain a start if they still sing.
  EXPECT_GE(Starts({"Mainmenu_BirdSFX"}, 7).size(), 1u);
  // The longest gap between voices is 7 s, so 8 s without a start means that they have stopped.
  EXPECT_THAT(Starts(voices, 8), IsEmpty());
}

TEST_F(IntroRoad, EachFriendOnTheMenusIdlesAndNowAndThenDoesItsOwnAct) {
  using Acts = std::vector<std::pair<std::string, std::vector<std::string>>>;
  // Follows the whole cast at once for `seconds` and then compares the order of animations of each
  // friend with the expected one. The ASSERT inside leaves only the lambda, so calls are wrapped
  // in ASSERT_NO_FATAL_FAILURE to end the test as well.
  const auto watch = [this](const Acts& cast, float seconds) {
    std::vector<std::vector<std::string>> seen(cast.size());
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
      Step();
      for (std::size_t i = 0; i < cast.size(); ++i) {
        // The path includes the parent because a name alone is not unique: Merin stands under both
        // Tile3 and Tile7.
        const auto spine = ShellProbes::Find(cast[i].first)
                               ->GetComponent<ORU::Animation::AnimationSpineController>();
        const std::string& now = spine->AnimationState()->Current()->name;
        // Keeps a name only when it differs from the last one, so frames of Idle, Idle, Excited,
        // Idle become Idle, Excited, Idle.
        if (seen[i].empty() || seen[i].back() != now) seen[i].push_back(now);
      }
    }
    // One animation means the friend never does anything else.
    for (std::size_t i = 0; i < cast.size(); ++i) {
      const auto& expected = cast[i].second;
      // The comparison of beginnings below would accept further animations after the first, so a
      // friend with a single one is compared whole.
      if (expected.size() == 1) {
        EXPECT_EQ(seen[i], expected) << cast[i].first;
      }
      // Guards the next check, whose end iterator would run past `seen` if fewer names had been
      // recorded. Names beyond the expected ones are allowed, since an act may come round again
      // within the time.
      ASSERT_GE(seen[i].size(), expected.size()) << cast[i].first;
      EXPECT_EQ(std::vector(seen[i].begin(), seen[i].begin() + std::ssize(expected)), expected)
          << cast[i].first;
    }
  };

  game().Launch();
  ASSERT_TRUE(Await("Ride", 20) && AwaitClear());
  ASSERT_TRUE(player().TapOn(Named("SkipButton")));
  ASSERT_TRUE(Await("Title", 2));
  ASSERT_NO_FATAL_FAILURE(watch({{"Title/Tobrik", {"Idle", "Excited", "Idle"}},
                                 {"Title/Dumka", {"Idle", "Order_1", "Idle"}},
                                 {"Title/Merin", {"Idle", "Order_2", "Idle"}},
                                 {"Title/Sorle", {"Idle", "Hammmer_Strike", "Idle"}},
                                 {"Title/Juv", {"Waving"}},
                                 {"Title/Abra", {"Idle"}}},
                                12));

  ASSERT_TRUE(AwaitClear());
  ASSERT_TRUE(player().TapOn(Named("PlayButton")));
  ASSERT_TRUE(Await("LevelSelect", 1));
  ASSERT_NO_FATAL_FAILURE(watch({{"Tile1/Tobrik", {"Idle", "Skis_Up", "Idle"}},
                                 {"Tile2/Juv", {"Idle", "Waving", "Idle"}},
                                 {"Tile3/Merin", {"Idle", "Special", "Idle"}},
                                 {"Tile4/Zinna", {"Idle", "Idle_Laugh", "Idle"}},
                                 {"Tile5/Sorle", {"Idle", "Hammmer_Strike", "Idle"}},
                                 {"Tile6/Abra", {"Idle", "Pose_1", "Idle"}},
                                 {"Tile7/Merin", {"Idle"}},
                                 {"Tile8/Dumka", {"Idle"}}},
                                12));
}

TEST_F(IntroRoad, TheStarCounterShowsAndSavesATotalKeptWithinRange) {
  struct Case {
    int total;
    const char* shown;
    int saved;
  };
  // One total above the range, one below and one inside it, which has to come through unchanged.
  for (const Case c : {Case{1200, "999", 999}, {-4, "0", 0}, {17, "17", 17}}) {
    Restart({});
    // Set before Launch, so that the first Intro already meets the value out of range.
    LocalDataManager::Instance().userData._starTotal = c.total;
    game().Launch();
    ASSERT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() == "Intro"; }, 1));
    EXPECT_EQ(Named<Text>("StarTotal")->GetText(), c.shown) << c.total;
    EXPECT_EQ(BinaryDataManager<LocalData>::LoadData().Unpack()._starTotal, c.saved) << c.total;
  }
}

TEST_F(IntroRoad, ATileStoresTheLevelAndOneSecondLaterLoadsItBehindTheCurtain) {
  ASSERT_NO_FATAL_FAILURE(OpenLevelSelect());
  ASSERT_TRUE(player().TapOn(Named("Tile1")));
  // The choice is in the file at once, before the second that passes ahead of the load.
  EXPECT_EQ(SavedChosenLevel(), 1);
  // Tobrik howls and cheers on the chosen tile.
  EXPECT_TRUE(IsSoundPlaying("TobrikHowling"));
  const auto tobrik =
      ShellProbes::Find("Tile1/Tobrik")->GetComponent<ORU::Animation::AnimationSpineController>();
  EXPECT_EQ(tobrik->AnimationState()->Current()->name, "Special");
  // A second tap, while the first choice runs, chooses nothing.
  player().Tap(PositionOf(Named("Tile3")));
  EXPECT_EQ(SavedChosenLevel(), 1);

  // The curtain is due 1 s after the tap: not yet up at 0.9 s, and up by 1.1 s.
  Wait(0.9f);
  EXPECT_FALSE(IsCurtainUp());
  EXPECT_EQ(Scenes::ActiveName(), "Intro");
  ASSERT_TRUE(player().WaitUntil(IsCurtainUp, 0.2f));
  ASSERT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() == "Gameplay"; }, 2));
  // The new scene is active while still hidden; the curtain clears later, within the 3 s that
  // AwaitUncovered allows.
  EXPECT_TRUE(IsCurtainUp());
  EXPECT_THAT(Events(), Contains("play_level_1"));
  ASSERT_NO_FATAL_FAILURE(AwaitUncovered());
}

TEST_F(IntroRoad, ATileOfALevelThatIsNotBuiltShowsComingSoonForTwoSeconds) {
  const TemporaryFolder overlay;
  std::filesystem::create_directories(overlay.Path() / "settings");
  // The first entry belongs to level 1, and ~ is null in YAML, so only level 2 has a template. The
  // unnamed stream closes at the end of this statement, which puts the text on disk before Restart
  // reads the overlay.
  std::ofstream(overlay.Path() / "settings/levels.yaml")
      << "templates: [~, levels/level2/level2, ~, ~, ~, ~, ~, ~]\n";
  Restart({.assetOverlay = overlay.Path()});
  ASSERT_NO_FATAL_FAILURE(OpenLevelSelect());

  ASSERT_TRUE(player().TapOn(Named("Tile1")));
  EXPECT_TRUE(IsShown("Tile1/ComingSoon"));
  // The tap comes at 1.5 s and the check at 2.1 s. Had the tap begun a new 2 s, the sign would
  // stay until 3.5 s.
  Wait(1.5f);
  player().Tap(PositionOf(Named("Tile1")));
  Wait(0.6f);
  EXPECT_FALSE(IsShown("Tile1/ComingSoon")) << "a tap while it shows does not keep it up";
  // A built level would load about 1 s after a tap, so 2 s are enough to show that neither tap
  // started a load.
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
  // Without a real scroll, the later check that the row is back where it was would pass for a row
  // that merely starts at its origin.
  ASSERT_LT(scrolled, -100);
  std::string tile;
  // Runs downwards and overwrites, so the lowest level that has a touch point wins: if tiles 3 to
  // 6 have one, the result is Tile3.
  for (int level = 8; level >= 1; --level) {
    if (Playtest::TouchPoint(Named("Tile" + std::to_string(level))))
      tile = "Tile" + std::to_string(level);
  }
  ASSERT_FALSE(tile.empty());
  ASSERT_NO_FATAL_FAILURE(ChooseAndPlay(tile));
  // An interstitial must be ready first. Otherwise the missing event below could come from having
  // nothing to show rather than from the flag.
  ASSERT_TRUE(player().WaitUntil([] { return ORU::Ads::AdsManager::Instance().HasInters(); }, 30));

  // The remote document forbids it.
  RemoteConfigManager::Instance->isBlockRequest_Server = true;
  ASSERT_NO_FATAL_FAILURE(WinAndReturn());
  // The wait ends as soon as Intro is the active scene; one more frame lets its objects act before
  // they are checked.
  Step();
  EXPECT_TRUE(IsShown("LevelSelect"));
  EXPECT_FALSE(IsShown("Title"));
  EXPECT_FALSE(IsShown("Video"));
  EXPECT_EQ(Named<RectTransform>("Row")->AnchoredPosition().x, scrolled);
  EXPECT_THAT(Events(), Not(Contains("mainmenu_back_show_ads_inter")));
  EXPECT_TRUE(IsSoundPlaying("MainMenu"));

  RemoteConfigManager::Instance->isBlockRequest_Server = false;
  // The tile can be tapped again only when the curtain no longer covers it.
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
