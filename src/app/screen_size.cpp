/*
 * Reads a window size from text and refuses one outside the supported range.
 */
#include "app/screen_size.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace App {

Engine::Vec2 ParseScreenSize(const std::string& text) {
  constexpr int kShortestSide = 64, kLongestSide = 8192;
  std::istringstream stream(text);
  int width = 0, height = 0;
  char separator = 0;
  stream >> width >> separator >> height;
  // Reading the last number up to the end of the text sets eof, so "1280x720p" fails here because
  // the "p" is left over. In "1280x" the height stays 0 and falls below the shortest side.
  if (!stream.eof() || separator != 'x' || std::min(width, height) < kShortestSide ||
      std::max(width, height) > kLongestSide) {
    throw std::invalid_argument("The size must look like 1920x1080, not '" + text + "'.");
  }
  return Engine::Vec2(width, height);
}

}  // namespace App
