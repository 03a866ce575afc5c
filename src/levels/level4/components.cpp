/*
 * Registers the level's controller, friends and table cloth, then the four food rounds with their
 * pieces. The namespaces matter: four distinct classes are called FoodController, one per round.
 */
#include "levels/level4/components.h"

#include "engine/data/registry.h"
#include "levels/level4/cake.h"
#include "levels/level4/character.h"
#include "levels/level4/donut.h"
#include "levels/level4/level4_controller.h"
#include "levels/level4/milk.h"
#include "levels/level4/table_cloth.h"
#include "levels/level4/watermelon.h"

void Level4::RegisterComponents(Engine::Registry& registry) {
  registry.Add<Level4_Controller, Character, TableCloth>();
  registry.Add<Donut::FoodController, Donut::Donut, Cake::FoodController, Cake::Cake>();
  registry.Add<Milk::FoodController, Milk::Cup, Milk::MilkBox>();
  registry.Add<WaterMelon::FoodController, WaterMelon::WaterMelon>();
}
