#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Bake {

struct Packing {
  struct Place {
    int page;
    glm::ivec2 corner;
  };

  std::vector<glm::ivec2> pageSizes;
  // In the order of the rectangles.
  std::vector<Place> places;
};

// Lays rectangles out on pages with little waste. Very large ones get a page each.
Packing Pack(const std::vector<glm::ivec2>& sizes);

}  // namespace Bake
