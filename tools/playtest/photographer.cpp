#include "playtest/photographer.h"

#include <fstream>

#include "playtest/reach_check.h"

namespace Playtest {
namespace {

constexpr double kSettleSeconds = 0.35;
constexpr double kIntervalSeconds = 3;

}  // namespace

Photographer::Photographer(HeadlessGame& game, std::filesystem::path folder,
                           std::function<std::string()> phase)
    : _game(game), _folder(std::move(folder)), _phase(std::move(phase)) {
  if (!_folder.empty()) game.afterFrame.Add(this, &Photographer::Watch);
}

void Photographer::Watch() {
  const double now = Time::UnscaledNow();
  if (std::string phase = _phase(); phase != _lastPhase) {
    _lastPhase = std::move(phase);
    _due = now + kSettleSeconds;
  }
  if (now < _due) return;
  _due = now + kIntervalSeconds;
  const std::string name = fmt::format("{:03}_{}", _count++, _lastPhase);
  _game.SaveScreenshot(_folder / (name + ".png"));
  if (const auto faults = ReachFaults(); !faults.empty()) {
    std::ofstream file(_folder / "reach.txt", std::ios::app);
    for (const std::string& fault : faults) file << name << ": " << fault << '\n';
  }
}

}  // namespace Playtest
