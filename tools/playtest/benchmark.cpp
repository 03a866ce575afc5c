/*
 * Turns a run of the game into a set of frame-cost figures. After a frame, the game calls Record,
 * which either stores that frame's cost or, when a scene has just loaded, counts it towards the
 * slowest load. Summarise then reduces the stored costs to medians and peaks.
 */
#include "playtest/benchmark.h"

#include <sys/resource.h>

#include <algorithm>

#include "engine/data/scenes.h"

namespace Playtest {
namespace {

// Rounds down to an index: with 10 values, percent 99 gives 9 * 99 / 100 = 8, the second largest,
// while 100 gives the last.
double Percentile(std::vector<double> values, std::size_t percent) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[(values.size() - 1) * percent / 100];
}

}  // namespace

Benchmark::Benchmark(HeadlessGame& game, std::function<bool()> counts)
    : _game(game), _counts(std::move(counts)) {
  game.DrawEveryFrame();
  game.afterFrame.Add(this, &Benchmark::Record);
  Scenes::onLoaded.Add(this, [this] { _sceneChanged = true; });
}

void Benchmark::Record() {
  const HeadlessGame::FrameCost& cost = _game.LastFrameCost();
  if (_sceneChanged) {
    _loadMs = std::max(_loadMs, _previousMs + cost.totalMs);
    // The previous frame belongs to the load, so it leaves the list again if it was stored.
    if (_previousCounted) _frames.pop_back();
  }
  _previousMs = cost.totalMs;
  _previousCounted = !std::exchange(_sceneChanged, false) && _counts();
  if (_previousCounted) _frames.push_back(cost);
}

Benchmark::Figures Benchmark::Summarise() const {
  std::vector<double> updates, frames, opaque, blended;
  int drawCalls = 0;
  for (const auto& cost : _frames) {
    updates.push_back(cost.totalMs - cost.graphicsMs);
    frames.push_back(cost.totalMs);
    drawCalls = std::max(drawCalls, cost.drawCalls);
    opaque.push_back(cost.opaquePixels / 1e6);
    blended.push_back(cost.blendedPixels / 1e6);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return {Percentile(updates, 50),
          Percentile(updates, 99),
          Percentile(frames, 50),
          Percentile(frames, 100),
          drawCalls,
          Percentile(opaque, 50),
          Percentile(blended, 50),
          _loadMs,
          static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace Playtest
