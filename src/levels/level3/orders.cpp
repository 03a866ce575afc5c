/*
 * Strikes barred foods from a fresh list of five and picks at random among the rest. State 0 fixes
 * customer 0's food, state 2 draws three and other states two; places not drawn keep their value
 * from lastFoods.
 */
#include "levels/level3/orders.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"

namespace Level3 {
namespace {

constexpr int kFirstOrder = 1;

std::vector<int> AllFoods() { return {0, 1, 2, 3, 4}; }

void RemoveFirst(std::vector<int>& list, int value) {
  const auto found = std::ranges::find(list, value);
  if (found != list.end()) list.erase(found);
}

}  // namespace

Orders PickFoods(int state, const Orders& lastFoods) {
  Orders foods = lastFoods;
  if (state == 0) {
    foods[0] = kFirstOrder;
    return foods;
  }
  std::vector<int> forFirst = AllFoods();
  RemoveFirst(forFirst, lastFoods[0]);
  std::vector<int> forSecond = AllFoods();
  if (state == 2) RemoveFirst(forSecond, lastFoods[1]);
  foods[0] = Engine::Random::Pick(forFirst);
  // In state 2 after {1, 3, 0}, a first pick of 3 is already struck from this list, so 0, 1, 2 and
  // 4 remain.
  RemoveFirst(forSecond, foods[0]);
  foods[1] = Engine::Random::Pick(forSecond);
  if (state == 2) {
    std::vector<int> forThird = AllFoods();
    RemoveFirst(forThird, foods[0]);
    RemoveFirst(forThird, foods[1]);
    foods[2] = Engine::Random::Pick(forThird);
  }
  return foods;
}

}  // namespace Level3
