#pragma once

#include "playtest/player.h"

namespace Playtest {

// The button that leaves a level without winning it.
constexpr const char* kBackButtonName = "BackButton";

// The level select's tile that opens that level.
std::string TileName(int level);

// Does the next thing on the way from wherever the game is to that level. Call it while another
// level, or none, is in play.
void StepTowardsLevel(Player& player, int level);
// Does the next thing on the way from launch, the title or a level to the level select.
void StepTowardsLevelSelect(Player& player);
// A short name for the menu or advert screen that is showing.
std::string MenuPhase();
// The name of the advert screen that is up, or an empty one.
std::string AdvertPhase();

bool IsInLevel();
// The level that is being played, by what stands in the gameplay scene, or 0.
int LevelInPlay();
bool IsAtLevelSelect();
// What the star counter on the screen reads. Throws where none stands. In a level's first frames,
// under the loading curtain, it may not have been written yet.
int StarTotal();

}  // namespace Playtest
