#pragma once

#include <memory>

#include "engine/io/device.h"
#include "engine/io/files.h"
#include "sdk/stand_ins.h"

// Provides a run with every service apart from drawing: files, pictures, HTTP, sound, video, the
// device and the outside services.
namespace App {

// For the real game.
void ProvideDesktopServices(const Engine::DataFolders& folders);

// For tests and tools: no sound, a simulated device, and threads that work only between frames, so
// that the same seed gives the same run.
class SimulatedServices {
 public:
  explicit SimulatedServices(const Engine::DataFolders& folders,
                             Engine::Pace pace = Engine::Pace::Lockstep);

  // Call before each frame.
  void Settle() const;

  const std::shared_ptr<Engine::SimulatedDevice> device;
  const Sdk::StandIns standIns;
};

}  // namespace App
