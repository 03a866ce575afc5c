#pragma once

#include <vector>

#include "playtest/player.h"

namespace Playtest {

// What the process holds after one lap of every level.
struct LapFigures {
  bool allWon = false;
  double residentMb = 0;
  // Bytes the allocator has handed out and not had back.
  double heapMb = 0;
  int itemsOwned = 0;
  int stars = 0;
};

// Plays every level in turn, lap after lap, in one run of the game, with the monkey mixed in so
// that stars are spent on whatever locked things it taps.
std::vector<LapFigures> Soak(Player& player, int laps, float monkeySeconds);

}  // namespace Playtest
