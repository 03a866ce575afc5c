/*
 * Plays birds and voices at random intervals through two loops, each a delay that starts its own
 * successor. The delays have no owner, so hiding a panel or leaving the scene does not end them.
 */
#include "shell/intro/menu_ambience.h"

#include <array>

#include "engine/data/scenes.h"
#include "shell/audio/audio_manager.h"
#include "shell/scene_names.h"

namespace {

constexpr float kMinBirdPause = 3, kMaxBirdPause = 6;
constexpr float kMinVoicePause = 4, kMaxVoicePause = 7;

constexpr std::array kVoices = {
    AudioManager::PlayMainmenu_Voice0, AudioManager::PlayMainmenu_Voice1,
    AudioManager::PlayMainmenu_Voice2, AudioManager::PlayMainmenu_Voice3,
    AudioManager::PlayMainmenu_Voice4};

void BirdLoop() {
  Delay(nullptr, Random::Range(kMinBirdPause, kMaxBirdPause), [] {
    AudioManager::PlayBirdSFX();
    BirdLoop();
  });
}

void VoiceLoop() {
  const auto playVoice = Random::Pick(kVoices);
  Delay(nullptr, Random::Range(kMinVoicePause, kMaxVoicePause), [playVoice] {
    // The wait can outlast the scene, so the check is made when it fires; returning without a new
    // delay is what ends the loop.
    if (Scenes::ActiveName() != SceneNames::kIntro) return;
    playVoice();
    VoiceLoop();
  });
}

}  // namespace

void StartMenuAmbience() {
  BirdLoop();
  VoiceLoop();
}
