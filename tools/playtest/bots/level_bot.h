#pragma once

#include <memory>
#include <string>

#include "playtest/player.h"

namespace Playtest {

// Plays one level. It may read the scene to see where things are, but it calls no game code and
// sets no state. It must cope with whatever the monkey has left behind.
class LevelBot {
 public:
  virtual ~LevelBot() = default;

  // A short name for what is going on, fit for a file name. It may be asked in any frame.
  virtual std::string Phase() = 0;
  // Does the next useful thing, if there is one, and ends with the finger lifted.
  virtual void Act(Player& player) = 0;
};

// Throws for a level that has no bot.
std::unique_ptr<LevelBot> MakeLevelBot(int level, std::uint64_t seed);

}  // namespace Playtest
