#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Pixels in memory: four bytes each, rows from the top, alpha not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace Engine
