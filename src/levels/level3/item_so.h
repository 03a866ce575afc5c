#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Level3 {

// The pictures of the cooking level's foods and sauces; a settings asset.
struct ItemSO {
  struct Food {
    void Describe(Fields& fields);

    int id = 0;
    // Raw first, then while it cooks, cooked last.
    std::vector<Sprite> foodSprite;
  };

  struct Source {
    void Describe(Fields& fields);

    int id = 0;
    // The bottle, also shown in a thought bubble.
    Sprite sourceSprite;
  };

  void Describe(Fields& fields);

  // The list position is the food or the sauce.
  std::vector<Food> _foodItemList;
  std::vector<Source> _sourceItemList;
};

}  // namespace Level3
