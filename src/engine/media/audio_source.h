#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/media/audio_clip.h"
#include "engine/media/playback.h"

namespace Engine {

// Plays one clip. It pays no heed to the time scale, and stops when it is hidden.
class AudioSource : public Component {
 public:
  // Every source on an active object.
  static std::vector<Ref<AudioSource>> All();
  static void PauseAll();
  static void UnPauseAll();

  void Describe(Fields& fields) override;

  const AudioClip& Clip() const { return _clip; }
  // Stops the source.
  void SetClip(AudioClip clip);
  const AudioMixerGroup& OutputGroup() const { return _output; }
  void SetOutputGroup(AudioMixerGroup group);
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);

  // From the beginning, also when it is playing or paused.
  void Play();
  void Stop() { _playback.Stop(); }
  void Pause();
  void UnPause() { _playback.SetPaused(false); }
  // False while it is paused.
  bool IsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  Playback::Controls Controls() const { return {_volume * _output.volume, _pitch, _loop}; }

  AudioClip _clip;
  AudioMixerGroup _output;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _playOnAwake = false;
  Playback _playback;
};

}  // namespace Engine
