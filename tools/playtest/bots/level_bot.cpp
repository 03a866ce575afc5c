/*
 * Finds the maker for a level's bot in a table indexed by level number, and calls it with the
 * seed. The makers are weak symbols, so the program links even when some levels have no bot.
 */
#include "playtest/bots/level_bot.h"

#include <stdexcept>

namespace Playtest {

// Each is defined in its level's file. A level without one leaves its weak symbol null.
[[gnu::weak]] std::unique_ptr<LevelBot> MakeLevel1Bot(std::uint64_t seed);
[[gnu::weak]] std::unique_ptr<LevelBot> MakeLevel2Bot(std::uint64_t seed);
[[gnu::weak]] std::unique_ptr<LevelBot> MakeLevel3Bot(std::uint64_t seed);
[[gnu::weak]] std::unique_ptr<LevelBot> MakeLevel4Bot(std::uint64_t seed);
[[gnu::weak]] std::unique_ptr<LevelBot> MakeLevel5Bot(std::uint64_t seed);
[[gnu::weak]] std::unique_ptr<LevelBot> MakeLevel6Bot(std::uint64_t seed);
[[gnu::weak]] std::unique_ptr<LevelBot> MakeLevel7Bot(std::uint64_t seed);
[[gnu::weak]] std::unique_ptr<LevelBot> MakeLevel8Bot(std::uint64_t seed);

std::unique_ptr<LevelBot> MakeLevelBot(int level, std::uint64_t seed) {
  constexpr std::array kMakers{MakeLevel1Bot, MakeLevel2Bot, MakeLevel3Bot, MakeLevel4Bot,
                               MakeLevel5Bot, MakeLevel6Bot, MakeLevel7Bot, MakeLevel8Bot};
  // The range is checked before the table is read: level 8 reads index 7, while 0 and 9 give null.
  // A level in range but without a bot gives null as well, so one test below covers both.
  const auto make = level >= 1 && level <= std::ssize(kMakers) ? kMakers[level - 1] : nullptr;
  if (!make) throw std::invalid_argument("There is no bot for level " + std::to_string(level));
  return make(seed);
}

}  // namespace Playtest
