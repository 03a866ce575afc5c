/*
 * Binds the two picture lists to fields that are both required.
 */
#include "levels/level1/fruit_so.h"

void Level1::FruitSO::Describe(Fields& fields) {
  fields.Required("fruitList", fruitList);
  fields.Required("waterList", waterList);
}
