#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Level1 {

// The pictures with which the obstacles are dressed; a settings asset.
struct FruitSO {
  void Describe(Fields& fields);

  std::vector<Sprite> fruitList;
  // A patch named "Dirt" splashes dirt; any other splashes water.
  std::vector<Sprite> waterList;
};

}  // namespace Level1
