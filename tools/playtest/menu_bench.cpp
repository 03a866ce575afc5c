#include "playtest/menu_bench.h"

#include <array>
#include <memory>

#include "playtest/bots/menu_bot.h"

namespace Playtest {
namespace {

constexpr std::array kScreens = {"Video", "Ride", "Title", "LevelSelect"};
// Longer than the video and the ride together.
constexpr float kIntroSeconds = 60;
constexpr float kIdleSeconds = 10;
constexpr float kLookSeconds = 2;
constexpr int kMostSwipes = 12;
// In world units.
constexpr float kSwipeLength = 10;

float RowX() { return SceneObject::Find("Row")->rect().AnchoredPosition().x; }

// Swipes the row of tiles until it goes no further; `direction` is -1 for leftwards.
bool SwipeToTheEnd(Player& player, float direction) {
  const Vec2 middle = VisibleWorld().Center();
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    const float before = RowX();
    player.Press(middle - Vec2(direction * kSwipeLength / 2, 0));
    player.MoveTo(middle + Vec2(direction * kSwipeLength / 2, 0));
    player.Wait(0.2f);  // so that the row does not coast on
    player.Release();
    player.Wait(kLookSeconds);  // for the row to spring back from its end
    if (glm::abs(RowX() - before) < 1) return true;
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
  if (!SwipeToTheEnd(player, -1) || !SwipeToTheEnd(player, 1)) return false;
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
