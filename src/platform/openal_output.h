#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/media/audio_output.h"

namespace Platform {

// Sound on OpenAL. One thread opens the device and streams every voice, so that neither costs a
// frame anything. With no sound device it plays nothing.
class OpenAlOutput : public Engine::AudioOutput {
 public:
  OpenAlOutput();
  ~OpenAlOutput() override;

  void Play(std::shared_ptr<const Engine::Voice> voice) override;
  void SetSuspended(bool isSuspended) override;

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _changed;
  std::vector<std::shared_ptr<const Engine::Voice>> _newVoices;
  bool _isSuspended = false;
  bool _isStopping = false;
  std::thread _thread;
};

}  // namespace Platform
