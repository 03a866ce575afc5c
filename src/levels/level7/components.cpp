/*
 * Registers the seven component types of Level7 with the engine's registry; a new type needs its
 * header included here and its name in an Add list.
 */
#include "levels/level7/components.h"

#include "engine/data/registry.h"
#include "levels/level7/cay_thong_decor.h"
#include "levels/level7/item_on_cay_thong.h"
#include "levels/level7/level7_controller.h"
#include "levels/level7/scroll_infinity_manager.h"
#include "levels/level7/spawn_manager.h"
#include "levels/level7/thung_do.h"
#include "levels/level7/thung_do_part.h"

void Level7::RegisterComponents(Engine::Registry& registry) {
  registry.Add<Level7_Controller, SpawnManager, ThungDo, ThungDoPart>();
  registry.Add<CayThongDecor, ScrollInfinityManager, ItemOnCayThong>();
}
