#include "shell/audio/audio_manager.h"

#include <array>
#include <set>

#include "engine/data/scenes.h"
#include "support/game_test.h"
#include "support/shell_probes.h"

namespace {

using ShellProbes::IsSoundPlaying;

class Sounds : public GameTest {
 protected:
  Sounds() {
    game().Launch();  // the first scene makes the manager
    player().WaitUntil([] { return Scenes::ActiveName() == "Intro"; }, 1);
    AudioManager::Instance->StopAll();
  }

  static float Length(std::string_view name) {
    const auto& sounds = AudioManager::Instance->sounds;
    return std::ranges::find(sounds, name, &Sound::name)->source->Clip().Length();
  }
};

TEST_F(Sounds, PlayLeavesASoundingEntryAloneWhilePlayWithoutCheckStartsItAgain) {
  struct Case {
    void (*helper)();
    const char* name;
    bool restarts;
  };
  for (const Case& sound : {Case{AudioManager::PlayWinningSound, "WinningSound", false},
                            Case{AudioManager::PlayOptionButton, "OptionButton", true}}) {
    sound.helper();
    Wait(Length(sound.name) * 0.6f);
    sound.helper();
    Wait(Length(sound.name) * 0.6f);
    EXPECT_EQ(IsSoundPlaying(sound.name), sound.restarts) << sound.name;
  }
}

TEST_F(Sounds, AMissingNameIsReportedAndChangesNothing) {
  AudioManager::PlayMainMenuBGM();
  AudioManager& manager = *AudioManager::Instance;
  manager.Stop("mainmenu");
  manager.Pause("MainMenu ");
  manager.Play("Nope");
  manager.PlayWithoutCheck("");
  EXPECT_TRUE(IsSoundPlaying("MainMenu"));
  EXPECT_EQ(game().TakeErrors(),
            (std::vector<std::string>{"Sound: mainmenu not found!", "Sound: MainMenu  not found!",
                                      "Sound: Nope not found!", "Sound:  not found!"}));
}

TEST_F(Sounds, TheGameplayTrackThatWasChosenIsTheOneStopped) {
  const std::array tracks = {"Gameplay1", "Gameplay2", "Gameplay3"};
  std::set<int> chosen;
  for (int round = 0; round < 30; ++round) {
    AudioManager::PlayGameplayBGM();
    const int track = AudioManager::Instance->CurrentGameplayMusic();
    chosen.insert(track);
    for (int other = 0; other < 3; ++other) {
      EXPECT_EQ(IsSoundPlaying(tracks[other]), other == track) << tracks[other];
    }
    AudioManager::StopGameplayBGM();
    for (const char* name : tracks) EXPECT_FALSE(IsSoundPlaying(name)) << name;
  }
  EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(Sounds, StopAllSilencesMusicAndEffectsAlike) {
  AudioManager::PlayIntroBGM();
  AudioManager::PlayBusSound();
  AudioManager::PlayTobrikHowlingVoice();
  AudioManager::Instance->StopAll();
  for (const char* name : {"Intro", "BusSound", "TobrikHowling"}) {
    EXPECT_FALSE(IsSoundPlaying(name)) << name;
  }
}

TEST_F(Sounds, ASecondManagerGoesAwayAndTheFirstPlaysOn) {
  const Ref<AudioManager> first = AudioManager::Instance;
  AudioManager::PlayMainMenuBGM();
  const auto second = Spawn("{name: Copy, components: {AudioManager: {sounds: settings/sounds}}}");
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(AudioManager::Instance, first);
  EXPECT_TRUE(IsSoundPlaying("MainMenu"));
}

}  // namespace
