#pragma once

#include <vector>

#include "engine/prelude.h"

// The star on the gameplay scene's star counter, where reward stars end their flight, wherever the
// counter stands on this screen; none outside that scene.
Ref<SceneObject> StarCounterStar();

// The stars of a reward are the children of one container: they hop where they stand, fly to the
// star counter, then wait at their places, hidden, for the next reward.

void HopRewardStars(const SceneObject& container, float height, float seconds);

// Hides the container and puts each star back at the place of the same index.
void PutRewardStarsBack(SceneObject& container, const std::vector<Ref<SceneObject>>& places);
