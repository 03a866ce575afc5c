#include "playtest/bots/menu_bot.h"

#include "engine/data/scenes.h"

namespace Playtest {

void StepTowardsLevel(Player& player, int level) {
  player.TapOn(SceneObject::Find("SkipButton")) || player.TapOn(SceneObject::Find("PlayButton")) ||
      player.TapOn(SceneObject::Find("Tile" + std::to_string(level)));
}

std::string MenuPhase() { return Scenes::ActiveName(); }

bool IsInLevel() { return Scenes::ActiveName() == "Gameplay"; }
bool IsAtLevelSelect() { return TouchPoint(SceneObject::Find("LevelSelect")).has_value(); }
int StarTotal() { return 0; }

}  // namespace Playtest
