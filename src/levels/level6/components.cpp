/*
 * Adds level 6's components to the engine's registry: the level's controller and wood, then the
 * blade, pooler, spawner and target of the slashing game.
 */
#include "levels/level6/components.h"

#include "engine/data/registry.h"
#include "levels/level6/fruit_slash/blade.h"
#include "levels/level6/fruit_slash/spawn_manager.h"
#include "levels/level6/level6_controller.h"
#include "levels/level6/wood.h"

void Level6::RegisterComponents(Engine::Registry& registry) {
  registry.Add<Level6_Controller, Wood>();
  registry.Add<FruitSlash::Blade, FruitSlash::ObjectPooler, FruitSlash::SpawnManager,
               FruitSlash::Target>();
}
