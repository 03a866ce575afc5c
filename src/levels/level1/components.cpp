/*
 * Hands the level's component types to the engine's registry. They go in as template arguments, so
 * the header that declares each type is included here, and a further component type needs both its
 * include and its place in an Add call.
 */
#include "levels/level1/components.h"

#include "engine/data/registry.h"
#include "levels/level1/grass_controller.h"
#include "levels/level1/level1_controller.h"
#include "levels/level1/looping_go.h"
#include "levels/level1/object_pooler.h"
#include "levels/level1/particle_controller.h"
#include "levels/level1/player_controller.h"
#include "levels/level1/skis_picking.h"
#include "levels/level1/spawn_manager.h"
#include "levels/level1/target.h"

void Level1::RegisterComponents(Engine::Registry& registry) {
  registry.Add<Level1_Controller, PlayerController, SkisPicking>();
  registry.Add<LoopingGO, GrassController, ParticleController>();
  registry
      .Add<ParticleRunning::ObjectPooler, ParticleRunning::SpawnManager, ParticleRunning::Target>();
}
