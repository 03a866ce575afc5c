/*
 * Fills pools through factory calls and checks that draws rotate through each pool on its own,
 * without making further copies.
 */
#include "toolkit/common/rotating_pools.h"

#include <gtest/gtest.h>

namespace {

using ORU::Common::RotatingPools;

TEST(RotatingPools, EachPoolHandsOutItsCopiesOldestFirstAndOverAgain) {
  RotatingPools<int> pools;
  int made = 0;
  pools.Add(3, [&] { return made++; });
  // The counter runs on from the first pool, so these copies are 10 + 3 and 10 + 4.
  pools.Add(2, [&] { return 10 + made++; });
  ASSERT_EQ(pools.Count(), 2);
  // All copies are made inside Add, before the first draw.
  EXPECT_EQ(made, 5);

  std::vector<int> first;
  for (int i = 0; i < 7; ++i) first.push_back(pools.Next(0));
  EXPECT_EQ(first, (std::vector{0, 1, 2, 0, 1, 2, 0}));
  // Drawing from one pool leaves the other's turn where it was.
  EXPECT_EQ(pools.Next(1), 13);
  EXPECT_EQ(pools.Next(1), 14);
  EXPECT_EQ(pools.Next(1), 13);
  EXPECT_EQ(made, 5);
}

TEST(RotatingPools, AnEmptyOrMissingPoolThrowsAndClearStartsAfresh) {
  RotatingPools<int> pools;
  // A pool of no copies still takes index 0, so Next(0) meets an empty pool and Next(1) a missing
  // one.
  pools.Add(0, [] { return 1; });
  EXPECT_THROW(pools.Next(0), std::out_of_range);
  EXPECT_THROW(pools.Next(1), std::out_of_range);
  EXPECT_THROW(pools.Next(-1), std::out_of_range);

  pools.Clear();
  EXPECT_EQ(pools.Count(), 0);
  // Indices start again at 0 after Clear, and a pool of one gives the same copy each time.
  pools.Add(1, [] { return 7; });
  EXPECT_EQ(pools.Next(0), 7);
  EXPECT_EQ(pools.Next(0), 7);
}

}  // namespace
