/*
 * Checks that a time limit calls back while the guarded thread is blocked, and that ending it
 * early neither calls back nor waits.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "playtest/wall_clock_limit.h"

namespace {

using namespace std::chrono_literals;

TEST(WallClockLimit, ReachesAThreadThatNeverReturns) {
  // Declared before the limit, so it outlives the callback that uses it.
  std::promise<void> passed;
  const Playtest::WallClockLimit limit(0.05, [&passed] { passed.set_value(); });
  // Standing for a frame that never ends.
  EXPECT_EQ(passed.get_future().wait_for(30s), std::future_status::ready);
}

TEST(WallClockLimit, StaysQuietForARunThatEndsInTime) {
  // Atomic because the callback may come from another thread.
  std::atomic<bool> passed = false;
  const auto start = std::chrono::steady_clock::now();
  {
    const Playtest::WallClockLimit limit(60, [&passed] { passed = true; });
  }
  EXPECT_FALSE(passed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "the end waited for the limit";
}

}  // namespace
