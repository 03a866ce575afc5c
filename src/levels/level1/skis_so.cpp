/*
 * Binds both picture lists by name; the asset needs both.
 */
#include "levels/level1/skis_so.h"

void Level1::SkisSO::Describe(Fields& fields) {
  fields.Required("skisList", skisList);
  fields.Required("skisOnShopList", skisOnShopList);
}
