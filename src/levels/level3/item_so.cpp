/*
 * Binds the settings asset by field name: both lists and the pictures of each entry are required,
 * while an id may be left out.
 */
#include "levels/level3/item_so.h"

namespace Level3 {

void ItemSO::Food::Describe(Fields& fields) {
  fields.Optional("id", id);
  fields.Required("foodSprite", foodSprite);
}

void ItemSO::Source::Describe(Fields& fields) {
  fields.Optional("id", id);
  fields.Required("sourceSprite", sourceSprite);
}

void ItemSO::Describe(Fields& fields) {
  fields.Required("_foodItemList", _foodItemList);
  fields.Required("_sourceItemList", _sourceItemList);
}

}  // namespace Level3
