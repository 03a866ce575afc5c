#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// Channels run from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#rrggbb", "#rrggbbaa" or a basic name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

constexpr Color Lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

constexpr std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace Engine
