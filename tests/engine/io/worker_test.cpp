/*
 * Runs jobs on a worker's thread and checks their results, their exceptions and the pace that
 * holds them back.
 */
#include <gtest/gtest.h>

#include "engine/io/background_task.h"
#include "support/loopback_server.h"

namespace Engine {
namespace {

TEST(Worker, RunsJobsOnItsOwnThreadAndHandsBackFailures) {
  Worker worker;
  BackgroundTask<int> failing(worker, []() -> int { throw std::range_error("no"); });
  BackgroundTask<std::thread::id> where(worker, std::this_thread::get_id);
  ASSERT_TRUE(Testing::Eventually([&] { return where.IsDone(); }));
  EXPECT_NE(where.Take(), std::this_thread::get_id());
  EXPECT_THROW(failing.Take(), std::range_error);
}

TEST(Worker, InLockstepRunsJobsOnlyWhileSettling) {
  Worker worker(Pace::Lockstep);
  std::atomic<int> runs = 0;
  worker.Post([&] {
    ++runs;
    // Posted from inside a running job: Settle must run this one too, so the count is 2 and not 1.
    worker.Post([&] { ++runs; });
  });
  // Gives a worker that wrongly ran on its own the time to be caught.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(runs, 0);
  worker.Settle();
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace Engine
