/*
 * Adds to and spends from the saved star total, and asks the gameplay scene to shake its counter
 * when a spend is refused.
 */
#include "shell/gameplay/star_increase.h"

#include <algorithm>
#include <cstdint>

#include "shell/gameplay/game_manager.h"
#include "shell/save/local_data_manager.h"

void StarIncrease::IncreaseStar(int increaseNumber) {
  if (increaseNumber < 1) return;
  LocalDataManager& data = LocalDataManager::Instance();
  int& total = data.userData._starTotal;
  // A damaged file can hold any total.
  const std::int64_t sum = std::int64_t{std::max(total, 0)} + increaseNumber;
  // 990 plus 20 is stored as 999. The sum has 64 bits, so a huge saved total cannot overflow
  // before it is capped.
  total = static_cast<int>(std::min<std::int64_t>(sum, kMaxStars));
  data.SaveLocalData();
}

void StarIncrease::DecreaseStar(int decreaseNumber) {
  if (decreaseNumber < 1) return;
  LocalDataManager& data = LocalDataManager::Instance();
  if (data.userData._starTotal >= decreaseNumber) {
    data.userData._starTotal -= decreaseNumber;
  } else if (GameManager::Ins) {
    // Outside the gameplay scene there is no counter to shake.
    GameManager::Ins->NotEnoughStar();
  }
  // Runs after a refused spend too, with the total unchanged.
  data.SaveLocalData();
}
