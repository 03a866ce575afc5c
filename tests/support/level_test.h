#pragma once

#include "playtest/playthrough.h"
#include "support/game_test.h"

// One way of playing a level from launch to the win.
struct PlayCase {
  std::uint64_t seed;
  Vec2 size;
  float monkeySeconds;
};

// Several seeds at the three screen shapes, with and without the monkey.
std::vector<PlayCase> StandardPlayCases();
void PrintTo(const PlayCase& play, std::ostream* out);

// For `TEST_P`, with `testing::ValuesIn(StandardPlayCases())`.
class PlaythroughTest : public GameTest, public testing::WithParamInterface<PlayCase> {
 protected:
  // Expects a win, and that the stars it pays fly into the star on the counter.
  Playtest::Playthrough::Result Play(int level);
};
