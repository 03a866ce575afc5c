/*
 * Reads a color from a basic name or from hex digits, and gives nothing for other text.
 */
#include "engine/core/color.h"

#include <charconv>
#include <utility>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"white", {1, 1, 1}},     {"black", {0, 0, 0}}, {"red", {1, 0, 0}},
      {"green", {0, 0.6f, 0}},  {"blue", {0, 0, 1}},  {"yellow", {1, 0.85f, 0}},
      {"orange", {1, 0.6f, 0}}, {"cyan", {0, 1, 1}},  {"clear", {1, 1, 1, 0}}};
  for (const auto& [name, color] : kNamed) {
    if (name == text) return color;
  }
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;

  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is not a hex digit, so "#12g456" does not reach the
  // end and fails.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#ff8000" becomes 0xff8000ff: opaque, with red in the top byte.
  if (text.size() == 7) value = value << 8 | 0xff;
  const auto channel = [value](int shift) { return (value >> shift & 0xff) / 255.0f; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Engine
