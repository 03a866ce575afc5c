/*
 * Registers the meadow's six component types in one call; a component newly added to the level has
 * to join this list.
 */
#include "levels/level2/components.h"

#include "engine/data/registry.h"
#include "levels/level2/bo_hung.h"
#include "levels/level2/butterfly.h"
#include "levels/level2/level2_controller.h"
#include "levels/level2/racket.h"
#include "levels/level2/racket_picking.h"
#include "levels/level2/spider.h"

void Level2::RegisterComponents(Engine::Registry& registry) {
  registry.Add<Level2_Controller, Butterfly, BoHung, Spider, Racket, RacketPicking>();
}
