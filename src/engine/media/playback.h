#pragma once

#include <memory>

#include "engine/media/audio_output.h"

namespace Engine {

// One playing of a sound or a video: where it stands by the engine's unscaled clock, and the voice
// that makes it heard. The clock alone decides, so nothing depends on a sound device.
class Playback {
 public:
  struct Controls {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  Playback() = default;
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;
  ~Playback() { Stop(); }

  // From the beginning, cutting off what was playing.
  void Start(SoundOpener sound, Controls controls);
  void Adjust(Controls controls);
  void SetPaused(bool isPaused);
  void Stop();

  bool IsStarted() const { return _voice != nullptr; }
  bool IsRunning() const { return IsStarted() && !_voice->isPaused; }
  // Seconds of the material played so far; it counts on past the end.
  double Position() const;

 private:
  void Mark();

  std::shared_ptr<Voice> _voice;
  double _markedPosition = 0;
  double _markedTime = 0;
};

}  // namespace Engine
