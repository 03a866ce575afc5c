#include "playtest/photographer.h"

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
  _game.SaveScreenshot(_folder / fmt::format("{:03}_{}.png", _count++, _lastPhase));
}

}  // namespace Playtest
