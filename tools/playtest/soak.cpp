#include "playtest/soak.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "playtest/bots/menu_bot.h"
#include "playtest/playthrough.h"
#include "shell/save/local_data_manager.h"
#include "shell/save/user_data.h"

namespace Playtest {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

double ResidentMb() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

// No one screen shows all that is owned, so this is the save's count.
int ItemsOwned() {
  int count = 0;
  for (const auto& level : LocalDataManager::Instance().userData.unlockedAllLevelItems) {
    count += static_cast<int>(level._listIdItem.size());
  }
  return count;
}

}  // namespace

std::vector<LapFigures> Soak(Player& player, int laps, float monkeySeconds) {
  std::vector<LapFigures> figures;
  for (int lap = 0; lap < laps; ++lap) {
    bool allWon = true;
    for (int level = 1; level <= kLevelCount; ++level) {
      allWon = Playthrough(player, {level, monkeySeconds}).Finish().won && allWon;
    }
    // What the allocator keeps in reserve is not the game's.
    malloc_trim(0);
    figures.push_back({allWon, ResidentMb(), static_cast<double>(mallinfo2().uordblks) / kMegabyte,
                       ItemsOwned(), StarTotal()});
  }
  return figures;
}

}  // namespace Playtest
