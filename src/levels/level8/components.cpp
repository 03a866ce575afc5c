/*
 * Registers the level's six component classes in one call; a new component class of this level
 * belongs in the same list.
 */
#include "levels/level8/components.h"

#include "engine/data/registry.h"
#include "levels/level8/level8_controller.h"
#include "levels/level8/scroll_infinity_manager.h"
#include "levels/level8/snow_ball_ground.h"

void Level8::RegisterComponents(Engine::Registry& registry) {
  registry.Add<Level8_Controller, MakeSnowBigger, ScrollInfinityManager, SnowMan, SnowManBodyPart,
               SnowBallGround>();
}
