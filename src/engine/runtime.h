#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// One run of the engine; only one exists at a time. The host provides its services, loads a
// scene, and then posts input and calls `Frame`. Nothing of a run outlives it.
class Runtime {
 public:
  struct Options {
    // The first folder that has a file wins.
    std::vector<std::string> assetFolders;
    Vec2 screenSize{1920, 1080};
    std::uint64_t seed = 0;
  };

  explicit Runtime(const Options& options);
  ~Runtime();

  // Scene loads, input, physics steps and contacts, pointer events, starts and updates, routines,
  // tweens, late updates (skeletons, particles), destruction, drawing, end-of-frame routines.
  void Frame(float realSeconds, bool draw);
  // Draws the present state without presenting it.
  void Draw();

  bool IsPaused() const { return _paused; }
  void SetPaused(bool paused);
  // Gives notice that the application ends; the destructor does if nobody has.
  void Quit();

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
  bool _paused = false;
  bool _hasQuit = false;
};

}  // namespace Engine
