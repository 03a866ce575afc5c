/*
 * Hands the level's component classes to the caller's registry in two calls, first seven types and
 * then two. A new component of this level has to join one of these lists to be registered here.
 */
#include "levels/level3/components.h"

#include "engine/data/registry.h"
#include "levels/level3/character.h"
#include "levels/level3/food.h"
#include "levels/level3/item.h"
#include "levels/level3/level3_controller.h"
#include "levels/level3/scroll_infinity_item.h"
#include "levels/level3/scroll_infinity_manager.h"
#include "levels/level3/source.h"
#include "levels/level3/table.h"
#include "levels/level3/table_slot.h"

void Level3::RegisterComponents(Engine::Registry& registry) {
  registry.Add<Level3_Controller, Character, Table, TableSlot, Item, Food, Source>();
  registry.Add<ScrollInfinityItem, ScrollInfinityManager>();
}
