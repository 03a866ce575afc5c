#pragma once

#include "playtest/player.h"

namespace Playtest {

// The button that leaves a level without winning it.
constexpr const char* kBackButtonName = "BackButton";

// Does the next thing on the way from launch, or from the level select, to that level.
void StepTowardsLevel(Player& player, int level);
// A short name for the menu screen that is showing.
std::string MenuPhase();

bool IsInLevel();
bool IsAtLevelSelect();
int StarTotal();

}  // namespace Playtest
