#include "playtest/bots/menu_bot.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/data/scenes.h"
#include "playtest/bots/looks.h"
#include "shell/scene_names.h"

namespace Playtest {
namespace {

// In world units.
constexpr float kLongestSwipe = 12;
// Each level's own objects stand under one named for it, as "Level7".
constexpr std::string_view kLevelName = "Level";

// Drags the row towards the tile, and rests the finger so that the row does not coast on.
void SwipeTowards(Player& player, Ref<SceneObject> tile) {
  const Vec2 place = PositionOf(tile);
  const float half = glm::clamp(place.x, -kLongestSwipe, kLongestSwipe) / 2;
  player.Press({half, place.y});
  player.MoveTo({-half, place.y});
  player.Wait(0.2f);
  player.Release();
}

// The number that the words are, and nothing more.
std::optional<int> NumberIn(std::string_view words) {
  int number = 0;
  const char* end = words.data() + words.size();
  const auto [stop, fault] = std::from_chars(words.data(), end, number);
  if (words.empty() || fault != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::string TileName(int level) { return "Tile" + std::to_string(level); }

// The monkey may have opened a level that is not the bot's, and a child would go back from it.
void StepTowardsLevelSelect(Player& player) {
  if (IsInLevel()) {
    player.TapOn(SceneObject::Find(kBackButtonName));
  } else if (!player.TapOn(SceneObject::Find("SkipButton"))) {
    player.TapOn(SceneObject::Find("PlayButton"));
  }
}

void StepTowardsLevel(Player& player, int level) {
  if (!IsAtLevelSelect()) return StepTowardsLevelSelect(player);
  const Ref<SceneObject> tile = SceneObject::Find(TileName(level));
  if (VisibleWorld().Contains(PositionOf(tile))) {
    player.TapOn(tile);
  } else {
    SwipeTowards(player, tile);
  }
}

std::string AdvertPhase() {
  // Topmost first.
  for (const char* panel : {"LocalAdCard", "ParentalGate", "HouseInterstitial", "HouseRewardVideo",
                            "RewardInterPopup"}) {
    if (SceneObject::Find(panel)) return panel;
  }
  return SceneObject::Find("CloseButton") ? "Advert" : "";
}

std::string MenuPhase() {
  if (std::string advert = AdvertPhase(); !advert.empty()) return advert;
  for (const char* panel : {"Video", "Ride", "Title", "LevelSelect"}) {
    if (SceneObject::Find(panel)) return panel;
  }
  return "Launch";
}

bool IsInLevel() { return Scenes::ActiveName() == SceneNames::kGameplay; }

int LevelInPlay() {
  const Ref<SceneObject> panel = SceneObject::Find("GameplayPanel");
  if (!IsInLevel() || !panel) return 0;
  for (const auto& child : panel->Children()) {
    const std::string_view name = child->Name();
    if (!name.starts_with(kLevelName)) continue;
    if (const auto level = NumberIn(name.substr(kLevelName.size()))) return *level;
  }
  return 0;
}

bool IsAtLevelSelect() { return TouchPoint(SceneObject::Find("LevelSelect")).has_value(); }

int StarTotal() {
  const Ref<SceneObject> counter = SceneObject::Find("StarCounter");
  const std::string shown = counter ? TextOf(*counter->FindInside("StarTotal")) : std::string();
  const auto total = NumberIn(shown);
  if (!total) throw std::runtime_error("No star counter shows a number: \"" + shown + "\"");
  return *total;
}

}  // namespace Playtest
