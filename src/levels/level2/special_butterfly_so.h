#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

namespace Level2 {

// The butterflies that the friends wish for; a settings asset. An entry's id is its place in the
// list, since the bubble's picture is taken by place and the catch is judged by id.
struct SpecialButterflySO {
  struct SpecialButterfly {
    void Describe(Fields& fields);

    int id = 0;
    // Shown in the thought bubble and in the bottle.
    Sprite butterfly;
    std::string butterflySkinName;
  };

  struct NormalButterfly {
    void Describe(Fields& fields);

    std::string butterflySkinName;
  };

  void Describe(Fields& fields);
  void OnFieldsBound();

  std::vector<SpecialButterfly> specialButterflyList;
  std::vector<NormalButterfly> normalButterflyList;
};

}  // namespace Level2
