#pragma once

#include <functional>
#include <vector>

#include "playtest/headless_game.h"

namespace Playtest {

// While it lives, the game draws every frame and the frames' costs are recorded.
class Benchmark : public Object {
 public:
  struct Figures {
    // A frame without the graphics calls.
    double updateMsP50;
    double updateMsP99;
    double frameMsP50;
    double frameMsMax;
    int drawCallsMax;
    // Millions of pixels filled in a frame, without and with blending.
    double opaqueMpxP50;
    double blendedMpxP50;
    // The slowest scene load: the frame that reads the data and the one that shows the scene.
    double loadMs;
    double peakRssMb;
  };

  // Scene loads always count; other frames while `counts` holds.
  Benchmark(HeadlessGame& game, std::function<bool()> counts);

  Figures Summarise() const;

 private:
  void Record();

  HeadlessGame& _game;
  std::function<bool()> _counts;
  std::vector<HeadlessGame::FrameCost> _frames;
  double _previousMs = 0;
  double _loadMs = 0;
  bool _previousCounted = false;
  bool _sceneChanged = false;
};

}  // namespace Playtest
