/*
 * Finds the counter's star and moves a reward's stars, where a hop is a jump that ends at the
 * star's own position.
 */
#include "shell/kit/reward_stars.h"

#include <algorithm>

#include "shell/gameplay/game_manager.h"

Ref<SceneObject> StarCounterStar() {
  return GameManager::Ins ? GameManager::Ins->CounterStar() : Ref<SceneObject>{};
}

void HopRewardStars(const SceneObject& container, float height, float seconds) {
  for (const Ref<SceneObject>& star : container.Children()) {
    Jump(star, PositionOf(star), height, 1, seconds);
  }
}

void PutRewardStarsBack(SceneObject& container, const std::vector<Ref<SceneObject>>& places) {
  // Hidden first, so that the stars are not seen moving back.
  container.Hide();
  const std::vector<Ref<SceneObject>> stars = container.Children();
  // Only indexes that both lists have are used: with five stars and three places, the last two
  // stars stay where they are.
  const std::size_t count = std::min(stars.size(), places.size());
  for (std::size_t i = 0; i < count; ++i) stars[i]->transform().SetPosition(PositionOf(places[i]));
}
