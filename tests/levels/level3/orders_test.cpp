/*
 * Checks the rules by which the customers' foods are picked for each stage, feeding the orders of
 * one stage into the next.
 */
#include "levels/level3/orders.h"

#include "support/game_test.h"

namespace {

using Level3::Orders;
using Level3::PickFoods;
using Level3Orders = GameTest;

TEST_F(Level3Orders, TheFirstOrderIsAlwaysFoodOne) { EXPECT_EQ(PickFoods(0, {3, 0, 0})[0], 1); }

TEST_F(Level3Orders, FoodsDifferWithinAStageAndFromEachCustomersLastOne) {
  // Many rounds, because a single draw could keep the rules by luck.
  for (int round = 0; round < 200; ++round) {
    const Orders first = PickFoods(0, {});
    const Orders second = PickFoods(1, first);
    EXPECT_NE(second[0], first[0]);
    EXPECT_NE(second[1], second[0]);

    const Orders third = PickFoods(2, second);
    EXPECT_NE(third[0], second[0]);
    EXPECT_NE(third[1], second[1]);
    EXPECT_NE(third[0], third[1]);
    EXPECT_NE(third[2], third[0]);
    EXPECT_NE(third[2], third[1]);
    // The valid foods are 0 to 4.
    for (const int food : third) {
      EXPECT_GE(food, 0);
      EXPECT_LT(food, 5);
    }
  }
}

}  // namespace
