#pragma once

#include <optional>

#include "playtest/headless_game.h"

namespace Playtest {

// Watches each frame for how the level in play ends, as a child would see it.
class LevelEnding : public Object {
 public:
  explicit LevelEnding(HeadlessGame& game);

  // The confetti that only a level's own win fires has flown: the game manager's cannons, or level
  // 5's. Neither the back arrow nor a fault that ends the level fires any.
  bool WasWon() const { return _wasWon; }
  // When the level was left, on the unscaled clock.
  std::optional<double> LeftAt() const { return _leftAt; }
  // For another visit.
  void Forget();

 private:
  void Look();

  bool _wasInLevel = false;
  bool _wasWon = false;
  std::optional<double> _leftAt;
};

}  // namespace Playtest
