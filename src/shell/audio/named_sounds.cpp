// The audio manager's one-sound helpers: the only code that spells a sound's name.

#include <algorithm>

#include "shell/audio/audio_manager.h"

namespace {

// A function-local static, built on first use. The kSound variables below are initialized in no
// fixed order, and whichever runs first must find the list ready. Registration happens there, not
// in the helpers, so a name is listed even if its helper never runs.
std::vector<std::string_view>& Names() {
  static std::vector<std::string_view> names;
  return names;
}

// Lets a string literal be a template argument. Size is deduced and counts the closing zero, so
// "Star" gives 5, and that zero is what ends the string when `text` becomes a string_view. `text`
// must stay public, or the type could not be a template parameter. Equal literals give the same
// kSound, so a name used by several helpers is listed once.
template <std::size_t Size>
struct Literal {
  constexpr Literal(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
  char text[Size];
};

// A sound's name. Spelling one puts it in NamesInUse, so the check of the table cannot miss it.
template <Literal name>
const std::string_view kSound = Names().emplace_back(name.text);

// Leaves the sound alone if it is already playing, while Restart takes it back to its start. All
// of these go through Instance, so a manager must have woken first.
void Begin(std::string_view name) { AudioManager::Instance->Play(name); }
void Restart(std::string_view name) { AudioManager::Instance->PlayWithoutCheck(name); }
void End(std::string_view name) { AudioManager::Instance->Stop(name); }
// Restarts just the picked sound. One picked by an earlier call plays on beside it if the two
// differ.
void RestartOneOf(std::vector<std::string_view> names) { Restart(Random::Pick(names)); }

// Must agree with GameplayTrack, which names one sound for each track number.
constexpr int kGameplayTrackCount = 3;

// Every number but 0 and 1 gives Gameplay3, so a higher track count also needs a new case here.
std::string_view GameplayTrack(int track) {
  if (track == 0) return kSound<"Gameplay1">;
  return track == 1 ? kSound<"Gameplay2"> : kSound<"Gameplay3">;
}

}  // namespace

const std::vector<std::string_view>& AudioManager::NamesInUse() { return Names(); }

void AudioManager::PlayGameplayBGM() {
  // Stored before playing, because StopGameplayBGM finds the track by this number. Stop the old
  // track before calling this again: Begin ends nothing, so after draws of 0 and then 2 a stop
  // would end Gameplay3 and leave Gameplay1 running.
  Instance->SetCurrentGameplayMusic(Random::Range(0, kGameplayTrackCount));
  Begin(GameplayTrack(Instance->CurrentGameplayMusic()));
}

// Before the first draw the number is 0, which names Gameplay1.
void AudioManager::StopGameplayBGM() { End(GameplayTrack(Instance->CurrentGameplayMusic())); }

void AudioManager::PlayPickItems() {
  // These share their sources with the single-voice helpers, so picking ILikeItBoy cuts off one
  // that PlayILikeItBoyVoice has just started.
  RestartOneOf({kSound<"Mainmenu_Voice2">, kSound<"Mainmenu_Voice4">, kSound<"ILikeItBoy">,
                kSound<"Perfect">, kSound<"Amazing">});
}

void AudioManager::PlayTobrikKhen() {
  RestartOneOf({kSound<"Khen0">, kSound<"Khen1">, kSound<"Khen2">});
}

// Amazing is also in the list of PlayPickItems, so a jump can take that voice back to its start.
void AudioManager::PlayPlayerJump() {
  RestartOneOf(
      {kSound<"TobrikHeyYa">, kSound<"TobrikYee">, kSound<"Amazing">, kSound<"Mainmenu_Voice3">});
}

void AudioManager::PlayIntroBGM() { Begin(kSound<"Intro">); }
void AudioManager::StopIntroBGM() { End(kSound<"Intro">); }
void AudioManager::PlayMainMenuBGM() { Begin(kSound<"MainMenu">); }
void AudioManager::StopMainMenuBGM() { End(kSound<"MainMenu">); }

void AudioManager::PlayMainmenu_Voice0() { Begin(kSound<"Mainmenu_Voice0">); }
void AudioManager::PlayMainmenu_Voice1() { Begin(kSound<"Mainmenu_Voice1">); }
void AudioManager::PlayMainmenu_Voice2() { Begin(kSound<"Mainmenu_Voice2">); }
// GameManager's panel celebration plays this too. If a jump has just picked the same voice, Begin
// lets it finish instead of starting it over.
void AudioManager::PlayMainmenu_Voice3() { Begin(kSound<"Mainmenu_Voice3">); }
void AudioManager::PlayMainmenu_Voice4() { Begin(kSound<"Mainmenu_Voice4">); }
void AudioManager::PlayILikeItBoyVoice() { Restart(kSound<"ILikeItBoy">); }
void AudioManager::PlayILikeItGirlVoice() { Restart(kSound<"ILikeItGirl">); }
void AudioManager::PlayAllILikeItVoice() { Begin(kSound<"AllILikeIt">); }
void AudioManager::PlayThankYouBoyVoice() { Restart(kSound<"ThankYouBoy">); }
void AudioManager::PlayThankYouGirlVoice() { Restart(kSound<"ThankYouGirl">); }
void AudioManager::PlayAllHelloVoice() { Begin(kSound<"AllHello">); }
void AudioManager::PlayEatBoySound() { Restart(kSound<"EatBoy">); }
void AudioManager::PlayEatGirlSound() { Restart(kSound<"EatGirl">); }
void AudioManager::PlayTobrikHowlingVoice() { Restart(kSound<"TobrikHowling">); }
void AudioManager::PlayTobrikBlowingVoice() { Restart(kSound<"TobrikBlowing">); }

void AudioManager::PlayButtonSFX() { Begin(kSound<"Button">); }
void AudioManager::PlayBirdSFX() { Begin(kSound<"Mainmenu_BirdSFX">); }
// Starting and stopping must spell the same name, since the name alone leads to the source.
void AudioManager::StopBirdSFX() { End(kSound<"Mainmenu_BirdSFX">); }
void AudioManager::PlayAcceptButton() { Begin(kSound<"AcceptButton">); }
void AudioManager::PlayStarSound() { Begin(kSound<"Star">); }
void AudioManager::PlayLV2_NutChai() { Begin(kSound<"LV2_NutChai">); }
void AudioManager::PlayDustSFX() { Begin(kSound<"DustSFX">); }
// Restarts on every call, unlike the two button sounds above, which ignore a call while they are
// still sounding.
void AudioManager::PlayOptionButton() { Restart(kSound<"OptionButton">); }
void AudioManager::PlayLV2_Spider() { Begin(kSound<"LV2_Spider">); }
void AudioManager::PlayLV2_Racket() { Begin(kSound<"LV2_Racket">); }
void AudioManager::PlayWinningSound() { Begin(kSound<"WinningSound">); }
void AudioManager::PlayLV5_DropTent() { Begin(kSound<"LV5_DropTent">); }
void AudioManager::PlayLV5_Tape() { Begin(kSound<"LV5_Tape">); }
void AudioManager::PlayLV5_FirstTent() { Begin(kSound<"LV5_FirstTent">); }
void AudioManager::PlayLV5_ThirdTent() { Begin(kSound<"LV5_ThirdTent">); }
void AudioManager::PlayLV5_ThirdTentPump() { Restart(kSound<"LV5_ThirdTentPump">); }
void AudioManager::PlayLV5_ThirdTentPumpTouch() { Restart(kSound<"LV5_ThirdTentPumpTouch">); }
void AudioManager::PlayLV5_Hammer() { Restart(kSound<"LV5_Hammer">); }
void AudioManager::PlayLV4_CutMelon() { Begin(kSound<"LV4_CutMelon">); }
void AudioManager::PlayLV4_MilkDrop() { Begin(kSound<"LV4_MilkDrop">); }
void AudioManager::PlayBusSound() { Begin(kSound<"BusSound">); }
void AudioManager::StopBusSound() { End(kSound<"BusSound">); }
void AudioManager::PlayDropSourceSound() { Begin(kSound<"DropSource">); }
void AudioManager::StopDropSourceSound() { End(kSound<"DropSource">); }
void AudioManager::PlayButterflyDustSound() { Restart(kSound<"ButterflyDust">); }
void AudioManager::PlayBoHungSound() { Restart(kSound<"BoHung">); }
void AudioManager::StopBoHungSound() { End(kSound<"BoHung">); }
void AudioManager::PlaySlashWoodSound() { Restart(kSound<"SlashWood">); }
void AudioManager::PlaySlashBeeNestSound() { Restart(kSound<"SlashBeeNest">); }
void AudioManager::PlayBeeSoundSound() { Restart(kSound<"BeeSound">); }
void AudioManager::StopBeeSoundSound() { End(kSound<"BeeSound">); }
