#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Level4 {

// The pictures of the table cloths, by cloth id; a settings asset.
struct TableClothSO {
  struct TableCloth {
    void Describe(Fields& fields) { fields.Required("tableClothSpriteList", tableClothSpriteList); }

    std::vector<Sprite> tableClothSpriteList;
  };

  void Describe(Fields& fields) { fields.Required("tableCloth", tableCloth); }

  TableCloth tableCloth;
};

}  // namespace Level4
