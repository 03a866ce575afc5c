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

inline void Premultiply(std::vector<std::uint8_t>& rgba) {
  for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
    const int alpha = rgba[pixel + 3];
    for (std::size_t at = pixel; at < pixel + 3; ++at) rgba[at] = (rgba[at] * alpha + 127) / 255;
  }
}

}  // namespace Engine
