/*
 * Runs the Gameplay scene from its opening to the return to Intro and checks the level panel,
 * banner, star counter and winning celebration. Host launches the game, writes the chosen level
 * into the shared LocalDataManager and then opens the scene, which therefore finds that level as
 * it starts. The tests advance frames with Step and Wait and read scene objects, sounds, logged
 * events and the save file.
 */
#include "engine/data/scenes.h"
#include "engine/particles/particle_system.h"
#include "services/ads/ads_manager.h"
#include "shell/gameplay/game_manager.h"
#include "shell/save/binary_data_manager.h"
#include "shell/save/local_data.h"
#include "shell/save/local_data_manager.h"
#include "support/game_test.h"
#include "support/shell_probes.h"

namespace {

using ShellProbes::IsCurtainUp;
using ShellProbes::IsSoundPlaying;
using testing::Contains;
using testing::Each;
using testing::Not;

class GameplayHost : public GameTest {
 protected:
  // The time scale outlives a test, and a failed ASSERT leaves the test body early, so the scale
  // is put back here.
  ~GameplayHost() override { Time::SetScale(1); }

  void Host(int level) {
    game().Launch();  // for the managers that the first scene makes
    LocalDataManager::Instance().userData._chosenLevel = level;
    game().Open("Gameplay");
  }

  static UserData& Progress() { return LocalDataManager::Instance().userData; }
  static int SavedTotal() { return BinaryDataManager<LocalData>::LoadData().Unpack()._starTotal; }
  static bool IsBannerShown() { return ORU::Ads::AdsManager::Instance().IsShowingBanner(); }
  std::vector<std::string> Events() { return game().Outside().standIns.analytics->EventNames(); }
  static std::vector<bool> Confetti() {
    std::vector<bool> playing;
    for (const auto& child : Named("ConfettiContainer")->Children()) {
      playing.push_back(child->GetComponent<ParticleSystem>()->IsPlaying());
    }
    return playing;
  }
};

class EachLevel : public GameplayHost, public testing::WithParamInterface<int> {};

TEST_P(EachLevel, MakesTheChosenLevelWithItsBannerRuleAndLogsItsStart) {
  const int level = GetParam();
  Host(level);
  EXPECT_EQ(Named("GameplayPanel")->ChildCount(), 1);
  EXPECT_EQ(IsBannerShown(), level != 3 && level != 4 && level != 5);
  // Counting, rather than looking for the name, also catches a start that is logged twice.
  EXPECT_EQ(std::ranges::count(Events(), "play_level_" + std::to_string(level)), 1);
  EXPECT_FALSE(Named("BlockElementPanel")->IsActive());
  EXPECT_TRUE(IsSoundPlaying("Gameplay1") || IsSoundPlaying("Gameplay2") ||
              IsSoundPlaying("Gameplay3"));
}

// Range leaves out its end, so the + 1 brings in level kLevelCount itself.
INSTANTIATE_TEST_SUITE_P(Levels, EachLevel, testing::Range(1, kLevelCount + 1));

TEST_F(GameplayHost, WithNoLevelChosenItGoesStraightBackToTheIntro) {
  Host(0);
  EXPECT_EQ(Named("GameplayPanel")->ChildCount(), 0);
  EXPECT_FALSE(IsBannerShown());
  ASSERT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() == "Intro"; }, 3));
  for (const auto& event : Events()) EXPECT_FALSE(event.starts_with("play_level_")) << event;
}

TEST_F(GameplayHost, TheCounterKeepsTheTotalInRangeAndSavesOnlyATotalThatWasTooHigh) {
  Host(1);
  Progress()._starTotal = 1000;
  Step();
  EXPECT_EQ(Named<Text>("StarTotal")->GetText(), "999");
  EXPECT_EQ(SavedTotal(), 999);
  Progress()._starTotal = -1;
  Step();
  EXPECT_EQ(Named<Text>("StarTotal")->GetText(), "0");
  EXPECT_EQ(Progress()._starTotal, 0);
  // The rise from -1 to 0 stays in memory; the file still holds the 999 written when 1000 was cut
  // down.
  EXPECT_EQ(SavedTotal(), 999);
}

TEST_F(GameplayHost, LevelsTwoAndFourEndWithAFlashTheirPanelAndAVoiceInGameTime) {
  for (const int level : {2, 4}) {
    Host(level);
    GameManager::Ins->WinningState();
    Step();
    EXPECT_TRUE(Named("WhitePanel")->IsActive()) << level;
    EXPECT_THAT(Confetti(), Each(false));
    Wait(0.25f);
    EXPECT_THAT(Confetti(), Each(true));
    EXPECT_TRUE(IsSoundPlaying("WinningSound"));
    EXPECT_TRUE(IsSoundPlaying("Mainmenu_Voice3"));
    EXPECT_EQ(Named("WhitePanel")->ChildCount(), 1) << "the level's own winning panel";

    Time::SetScale(0);
    Wait(3);
    EXPECT_FALSE(IsCurtainUp()) << "the celebration follows the time scale";
    Time::SetScale(1);
    // Scale 0 added nothing, so about 0.25 + 1.8 = 2.05 s of game time have passed, short of the
    // 2.2 s needed. The next 0.2 s makes about 2.25.
    Wait(1.8f);
    EXPECT_FALSE(IsCurtainUp()) << "0.2 s and then 2 s";
    Wait(0.2f);
    EXPECT_TRUE(IsCurtainUp());
    EXPECT_FALSE(IsBannerShown());
    ASSERT_TRUE(player().WaitUntil([] { return Scenes::ActiveName() == "Intro"; }, 3));
    // Host launches again on the next pass, so level 4 gets a restarted game.
    Restart({});
  }
}

TEST_F(GameplayHost, OtherLevelsEndWithConfettiAndLeaveTwoSecondsLaterWhateverTheTimeScale) {
  Host(1);
  GameManager::Ins->WinningState();
  EXPECT_THAT(Confetti(), Each(true));
  EXPECT_FALSE(Named("WhitePanel")->IsActive());
  Time::SetScale(0);
  // Passes with the scale at 0 only if this delay runs on unscaled time, unlike that of levels 2
  // and 4.
  Wait(1.9f);
  EXPECT_FALSE(IsCurtainUp());
  Wait(0.2f);
  EXPECT_TRUE(IsCurtainUp());
  EXPECT_FALSE(IsBannerShown());
}

}  // namespace
