#pragma once

#include <atomic>
#include <memory>

#include "engine/media/sound_stream.h"

namespace Engine {

// One sound being played: the controls that the game sets and the output, on any thread, follows.
struct Voice {
  SoundOpener open;
  std::atomic<float> gain = 1;
  std::atomic<float> pitch = 1;
  std::atomic<bool> loop = false;
  std::atomic<bool> isPaused = false;
  std::atomic<bool> isStopped = false;
};

// Port: the loudspeaker. A service. Nothing flows back from it, so the game runs the same with and
// without a sound device; this base class is the silent output.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Plays the voice until it ends or is stopped.
  virtual void Play(std::shared_ptr<const Voice> /*voice*/) {}
  // Holds every voice, while the application is paused.
  virtual void SetSuspended(bool /*isSuspended*/) {}
};

}  // namespace Engine
