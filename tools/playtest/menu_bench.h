#pragma once

#include <string>
#include <utility>
#include <vector>

#include "playtest/benchmark.h"
#include "playtest/player.h"

namespace Playtest {

struct MenuFigures {
  // Every screen came in time.
  bool finished = false;
  // In the order they came.
  std::vector<std::pair<std::string, Benchmark::Figures>> screens;
};

// From launch to the level select as a child who watches it all: the video and the bus ride to
// their ends, a while on the title, then the row of tiles swiped to its far end and back.
MenuFigures BenchMenus(Player& player);

}  // namespace Playtest
