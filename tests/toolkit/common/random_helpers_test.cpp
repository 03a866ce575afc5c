/*
 * Draws many times from the random helpers and checks the set of results instead of single values.
 * A log listener counts errors during each test, which tells an empty choice that is reported from
 * one that is quietly answered with a default.
 */
#include "toolkit/common/random_master.h"
#include "toolkit/common/random_no_repeat.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace {

using namespace ORU::Common;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

class RandomHelpers : public testing::Test {
 protected:
  // Ends the run so that state kept for one run does not reach the next test.
  ~RandomHelpers() override { Engine::EndRun(); }

  int errors = 0;
  Engine::Log::Listener listener{[this](Engine::Log::Level level, std::string_view) {
    errors += level == Engine::Log::Level::Error;
  }};
};

TEST_F(RandomHelpers, ABagGivesEveryElementOncePerCycleCountingEqualOnesApart) {
  // The second source holds 7 twice, so each cycle must give two sevens and one 8; a bag that
  // merged equal values would fail.
  for (const std::vector<int>& source : {std::vector{1, 2, 3}, {7, 7, 8}}) {
    RandomNoRepeat<int> bag(source);
    for (int cycle = 0; cycle < 4; ++cycle) {
      std::vector<int> drawn;
      for (std::size_t i = 0; i < source.size(); ++i) drawn.push_back(bag.Random());
      EXPECT_THAT(drawn, UnorderedElementsAreArray(source)) << "cycle " << cycle;
    }
  }
  EXPECT_EQ(errors, 0);
}

TEST_F(RandomHelpers, RollsKeepToTheirRangesAndWeights) {
  std::set<int> ranged, weighted;
  for (int roll = 0; roll < 500; ++roll) {
    // The upper bound is left out: 0 to 5 without 1 and 2 leaves 0, 3 and 4. In 500 rolls, missing
    // one of these is practically impossible.
    ranged.insert(RandomMaster::RandomRangeExcept(0, 5, {1, 2}));
    weighted.insert(RandomMaster::RandomRate(std::vector<float>{0, 30, 0, 70}));
    EXPECT_FALSE(RandomMaster::RandomRate(0.0f));
  }
  EXPECT_THAT(ranged, UnorderedElementsAre(0, 3, 4));
  EXPECT_THAT(weighted, UnorderedElementsAre(1, 3)) << "a weight of 0 is never chosen";
  // Weights that leave part of the range uncovered give one past the last index there.
  std::set<int> short_;
  // Weights are percentages: 10 gives index 0, the next 20 give index 1, and the remaining 70 give
  // 2, the size of the list.
  for (int roll = 0; roll < 500; ++roll)
    short_.insert(RandomMaster::RandomRate(std::vector<float>{10, 20}));
  EXPECT_THAT(short_, UnorderedElementsAre(0, 1, 2));
  EXPECT_EQ(errors, 0);
}

TEST_F(RandomHelpers, NothingToChooseFromIsAnErrorAndNeverAHang) {
  // An empty vector gives the type's default without an error, while the empty array below is
  // reported.
  EXPECT_EQ(RandomMaster::RandomInList(std::vector<int>{}), 0) << "as callers expect";
  EXPECT_EQ(RandomMaster::RandomInList(std::vector<const char*>{}), nullptr);
  EXPECT_EQ(errors, 0);

  // With all of 0 to 2 excluded, a loop that rolled until it found a free number would not end;
  // the lower bound comes back instead.
  EXPECT_EQ(RandomMaster::RandomRangeExcept(0, 3, {0, 1, 2}), 0);
  EXPECT_EQ(RandomMaster::RandomRangeExcept(4, 4, {}), 4);
  EXPECT_EQ(RandomMaster::RandomInList(std::array<int, 0>{}), 0);
  RandomNoRepeat<int> empty({});
  EXPECT_EQ(empty.Random(), 0);
  // One error each for the full exclusion, the empty range, the empty array and the empty bag.
  EXPECT_EQ(errors, 4);
}

}  // namespace
