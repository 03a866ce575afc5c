#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "shell/audio/sound.h"

// The game's one sound player, kept across scenes. Each entry of its table has a source of its
// own, so different sounds mix and none sounds twice at once.
class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> Instance;

  void Describe(Fields& fields) override;

  // Leaves a sound that is playing alone.
  void Play(std::string_view name);
  // Starts from the beginning in any case.
  void PlayWithoutCheck(std::string_view name);
  void Stop(std::string_view name);
  void Pause(std::string_view name);
  void StopAll();

  int CurrentGameplayMusic() const { return _currentGameplayMusic; }
  void SetCurrentGameplayMusic(int track) { _currentGameplayMusic = track; }

  // Every name that the helpers below can ask for.
  static const std::vector<std::string_view>& NamesInUse();

  // Music.
  static void PlayIntroBGM();
  static void StopIntroBGM();
  static void PlayMainMenuBGM();
  static void StopMainMenuBGM();
  static void PlayGameplayBGM();
  static void StopGameplayBGM();

  // Voices.
  static void PlayMainmenu_Voice0();
  static void PlayMainmenu_Voice1();
  static void PlayMainmenu_Voice2();
  static void PlayMainmenu_Voice3();
  static void PlayMainmenu_Voice4();
  static void PlayILikeItBoyVoice();
  static void PlayILikeItGirlVoice();
  static void PlayAllILikeItVoice();
  static void PlayThankYouBoyVoice();
  static void PlayThankYouGirlVoice();
  static void PlayAllHelloVoice();
  static void PlayEatBoySound();
  static void PlayEatGirlSound();
  static void PlayTobrikHowlingVoice();
  static void PlayTobrikBlowingVoice();
  static void PlayPickItems();
  static void PlayTobrikKhen();
  static void PlayPlayerJump();

  // Effects.
  static void PlayButtonSFX();
  static void PlayBirdSFX();
  static void StopBirdSFX();
  static void PlayAcceptButton();
  static void PlayStarSound();
  static void PlayLV2_NutChai();
  static void PlayDustSFX();
  static void PlayOptionButton();
  static void PlayLV2_Spider();
  static void PlayLV2_Racket();
  static void PlayWinningSound();
  static void PlayLV5_DropTent();
  static void PlayLV5_Tape();
  static void PlayLV5_FirstTent();
  static void PlayLV5_ThirdTent();
  static void PlayLV5_ThirdTentPump();
  static void PlayLV5_ThirdTentPumpTouch();
  static void PlayLV5_Hammer();
  static void PlayLV4_CutMelon();
  static void PlayLV4_MilkDrop();
  static void PlayBusSound();
  static void StopBusSound();
  static void PlayDropSourceSound();
  static void StopDropSourceSound();
  static void PlayButterflyDustSound();
  static void PlayBoHungSound();
  static void StopBoHungSound();
  static void PlaySlashWoodSound();
  static void PlaySlashBeeNestSound();
  static void PlayBeeSoundSound();
  static void StopBeeSoundSound();

  std::vector<Sound> sounds;

 protected:
  void Awake() override;

 private:
  // Warns when there is no such sound.
  Ref<AudioSource> SourceOf(std::string_view name) const;

  std::shared_ptr<const SoundTable> _table;
  int _currentGameplayMusic = 0;
};
