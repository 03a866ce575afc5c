/*
 * Plays the game's sounds by name. Awake copies the shared table's entries and gives each one an
 * audio source, and the name-based calls then find that source through SourceOf. An unknown name
 * makes them a logged no-op, and before Awake the list is empty, so each name is unknown.
 */
#include "shell/audio/audio_manager.h"

#include <algorithm>

#include "engine/data/codecs.h"

void AudioManager::Describe(Fields& fields) { fields.Required("sounds", _table); }

void AudioManager::Awake() {
  // A manager that does not get the slot stops here, before it makes any sources.
  if (!TakeSlot(Instance)) return;
  object().KeepAcrossScenes();
  // A copy, because the table is shared and const while each entry's source is written below.
  sounds = _table->sounds;
  for (Sound& sound : sounds) {
    sound.source = object().AddComponent<AudioSource>();
    sound.source->SetClip(sound.clip);
    sound.source->SetOutputGroup(sound.output);
    sound.source->SetVolume(sound.volume);
    sound.source->SetPitch(sound.pitch);
    sound.source->SetLoop(sound.loop);
  }
}

void AudioManager::Play(std::string_view name) {
  if (const auto source = SourceOf(name); source && !source->IsPlaying()) source->Play();
}

void AudioManager::PlayWithoutCheck(std::string_view name) {
  if (const auto source = SourceOf(name)) source->Play();
}

void AudioManager::Stop(std::string_view name) {
  if (const auto source = SourceOf(name)) source->Stop();
}

void AudioManager::Pause(std::string_view name) {
  if (const auto source = SourceOf(name)) source->Pause();
}

void AudioManager::StopAll() {
  for (const Sound& sound : sounds) {
    if (sound.source) sound.source->Stop();
  }
}

Ref<AudioSource> AudioManager::SourceOf(std::string_view name) const {
  // The first match wins, so a later entry with the same name can be reached by StopAll but not by
  // name.
  const auto sound = std::ranges::find(sounds, name, &Sound::name);
  if (sound != sounds.end()) return sound->source;
  Log::Warning("Sound: {} not found!", name);
  return nullptr;
}
