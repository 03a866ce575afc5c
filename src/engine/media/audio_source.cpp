/*
 * Keeps the settings of one sound and hands them to its Playback, which does the timing and drives
 * the voice. The setters store the value first and then pass on the full set of controls; when
 * nothing has been started, that has no effect and the next Play picks the values up.
 */
#include "engine/media/audio_source.h"

#include "engine/core/world.h"
#include "engine/data/codecs.h"

namespace Engine {

std::vector<Ref<AudioSource>> AudioSource::All() {
  std::vector<Ref<AudioSource>> sources;
  for (const auto& root : World::Get().Roots()) {
    for (const auto& source : root->GetComponentsInChildren<AudioSource>()) {
      if (source->object().IsActiveInHierarchy()) sources.push_back(source);
    }
  }
  return sources;
}

void AudioSource::PauseAll() {
  for (const auto& source : All()) source->Pause();
}

void AudioSource::UnPauseAll() {
  for (const auto& source : All()) source->UnPause();
}

void AudioSource::Describe(Fields& fields) {
  fields.Optional("clip", _clip);
  fields.Optional("output", _output);
  fields.Optional("volume", _volume);
  fields.Optional("pitch", _pitch);
  fields.Optional("loop", _loop);
  fields.Optional("playOnAwake", _playOnAwake);
}

void AudioSource::SetClip(AudioClip clip) {
  // The running voice was opened from the old clip, so it must end before the clip changes.
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetOutputGroup(AudioMixerGroup group) {
  _output = std::move(group);
  _playback.Adjust(Controls());
}

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  _playback.Adjust(Controls());
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  _playback.Adjust(Controls());
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  _playback.Adjust(Controls());
}

void AudioSource::Play() {
  if (_clip && IsActiveAndEnabled()) _playback.Start(_clip.Opener(), Controls());
}

void AudioSource::Pause() { _playback.SetPaused(true); }

bool AudioSource::IsPlaying() const {
  // Playback keeps counting past the end, so the end is found here by comparing with the length. A
  // 3 second clip at pitch 2 is over after 1.5 seconds; a looping one ends only when stopped.
  return _playback.IsRunning() && (_loop || _playback.Position() < _clip.Length());
}

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

}  // namespace Engine
