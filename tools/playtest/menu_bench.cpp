#include "playtest/menu_bench.h"

#include <array>
#include <memory>

#include "playtest/bots/menu_bot.h"
#include "shell/save/user_data.h"

namespace Playtest {
namespace {

constexpr std::array kScreens = {"Video", "Ride", "Title", "LevelSelect"};
// Longer than the video and the ride together.
constexpr float kIntroSeconds = 60;
constexpr float kIdleSeconds = 10;
constexpr float kLookSeconds = 2;
constexpr int kMostSwipes = 12;

bool SwipeUntilSeen(Player& player, int level) {
  const Ref<SceneObject> tile = SceneObject::Find(TileName(level));
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    if (VisibleWorld().Contains(PositionOf(tile))) return true;
    SwipeTowards(player, tile);
  }
  return false;
}

bool Tour(Player& player) {
  player.Game().Launch();
  if (!player.WaitUntil([] { return MenuPhase() == "Title"; }, kIntroSeconds)) return false;
  player.Wait(kIdleSeconds);
  if (!player.TapOn(SceneObject::Find("PlayButton")) || !player.WaitUntil(IsAtLevelSelect)) {
    return false;
  }
  player.Wait(kIdleSeconds);
  if (!SwipeUntilSeen(player, kLevelCount)) return false;
  player.Wait(kLookSeconds);
  if (!SwipeUntilSeen(player, 1)) return false;
  player.Wait(kIdleSeconds);
  return true;
}

}  // namespace

MenuFigures BenchMenus(Player& player) {
  std::vector<std::unique_ptr<Benchmark>> benchmarks;
  for (const char* screen : kScreens) {
    benchmarks.push_back(
        std::make_unique<Benchmark>(player.Game(), [screen] { return MenuPhase() == screen; }));
  }
  MenuFigures figures{.finished = Tour(player)};
  for (std::size_t i = 0; i < kScreens.size(); ++i) {
    figures.screens.emplace_back(kScreens[i], benchmarks[i]->Summarise());
  }
  return figures;
}

}  // namespace Playtest
