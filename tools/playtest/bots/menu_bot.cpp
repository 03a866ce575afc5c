#include "playtest/bots/menu_bot.h"

#include "engine/data/scenes.h"
#include "shell/save/local_data_manager.h"
#include "shell/scene_names.h"

namespace Playtest {
namespace {

// In world units.
constexpr float kLongestSwipe = 12;

// Drags the row towards the tile, and rests the finger so that the row does not coast on.
void SwipeTowards(Player& player, Ref<SceneObject> tile) {
  const Vec2 place = PositionOf(tile);
  const float half = glm::clamp(place.x, -kLongestSwipe, kLongestSwipe) / 2;
  player.Press({half, place.y});
  player.MoveTo({-half, place.y});
  player.Wait(0.2f);
  player.Release();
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

int LevelInPlay() { return IsInLevel() ? LocalDataManager::Instance().userData._chosenLevel : 0; }

bool IsAtLevelSelect() { return TouchPoint(SceneObject::Find("LevelSelect")).has_value(); }

int StarTotal() { return LocalDataManager::Instance().userData._starTotal; }

}  // namespace Playtest
